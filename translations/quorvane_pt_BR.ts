<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ErrorChart</name>
    <message>
        <source>Attempt</source>
        <translation>Tentativa</translation>
    </message>
    <message>
        <source>magnitude %1, direction %2</source>
        <translation>módulo %1, direção %2</translation>
    </message>
    <message>
        <source>%1: absolute percent error over the attempts</source>
        <translation>%1: erro percentual absoluto ao longo das tentativas</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Magnitude, median of the last five</source>
        <translation>Módulo, mediana das últimas cinco</translation>
    </message>
    <message>
        <source>Direction, median of the last five</source>
        <translation>Direção, mediana das últimas cinco</translation>
    </message>
    <message>
        <source>attempt %1: %2</source>
        <translation>tentativa %1: %2</translation>
    </message>
    <message>
        <source>|% error|</source>
        <translation>|erro %|</translation>
    </message>
    <message>
        <source>Chart of the absolute percent errors of %1</source>
        <translation>Gráfico dos erros percentuais absolutos de %1</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Ainda não há tentativas.</translation>
    </message>
    <message>
        <source>Attempts %1 to %2. %3.</source>
        <translation>Tentativas %1 a %2. %3.</translation>
    </message>
    <message>
        <source> Median of the last five: %1 at attempt %2</source>
        <translation> Mediana das últimas cinco: %1 na tentativa %2</translation>
    </message>
    <message>
        <source>, %1 at attempt %2</source>
        <translation>, %1 na tentativa %2</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The file name cannot hold quotation marks (&quot;). Please type the name without them.</source>
        <translation>O nome do arquivo não pode ter aspas (&quot;). Digite o nome sem elas.</translation>
    </message>
</context>
<context>
    <name>LabFigure</name>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>amarelo</translation>
    </message>
</context>
<context>
    <name>LabTable</name>
    <message>
        <source>%1: magnitude %2, direction %3 degrees</source>
        <translation>%1: módulo %2, direção %3 graus</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vetores</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vetor</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>Casos simples</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>Formando um ângulo</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Reta numérica</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>Escalares</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vetores</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>Mesmo sentido</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>Sentido oposto</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Método do paralelogramo</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>Método geral</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Vários vetores</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratório de vetores</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>Autoavaliação: mesmo sentido</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>Autoavaliação: sentido oposto</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>Autoavaliação: método do paralelogramo</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>Autoavaliação: método geral</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Meus resultados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Digite o separador decimal como “%1”, como em %2.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>The results could not be read.</source>
        <translation>Não foi possível ler os resultados.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The file may only be read: the checks already in it are shown, but new checks cannot be kept.</source>
        <translation>O arquivo só pode ser lido: as verificações que ele já tem são mostradas, mas novas verificações não podem ser guardadas.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in the file
%1

%2

The self tests go on as before. Their checks are written to the file later if it can be written again before the program ends.</source>
        <translation>Seus resultados não podem ser guardados no arquivo
%1

%2

As autoavaliações continuam como antes. As verificações serão gravadas no arquivo mais tarde, se ele puder ser gravado de novo antes de o programa terminar.</translation>
    </message>
    <message>
        <source>A folder of that name is in its place.</source>
        <translation>Há uma pasta com esse nome no lugar dele.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>Não é possível criar a pasta dele.</translation>
    </message>
    <message>
        <source>This computer has no SQLite driver for Qt.</source>
        <translation>Este computador não tem o driver SQLite para Qt.</translation>
    </message>
    <message>
        <source>It was written by a newer version of this program (results version %1; this one reads version %2), so it is left as it is.</source>
        <translation>Ele foi gravado por uma versão mais nova deste programa (versão de resultados %1; esta lê a versão %2), por isso fica como está.</translation>
    </message>
    <message>
        <source>It is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation>Ele está danificado e não pode ser posto de lado, por isso fica como está.</translation>
    </message>
    <message>
        <source>The results file
%1
was damaged. It has been kept as
%2
and a new results file has been started.</source>
        <translation>O arquivo de resultados
%1
estava danificado. Ele foi guardado como
%2
e um novo arquivo de resultados foi iniciado.</translation>
    </message>
    <message>
        <source>The record was not written.</source>
        <translation>O registro não foi gravado.</translation>
    </message>
</context>
<context>
    <name>quorvane::LabValueBoxes</name>
    <message>
        <source>Type a number for x and for y.</source>
        <translation>Digite um número para x e outro para y.</translation>
    </message>
    <message>
        <source>Type a number for the magnitude and for the direction.</source>
        <translation>Digite um número para o módulo e outro para a direção.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Esse número é grande demais.</translation>
    </message>
    <message>
        <source>The magnitude must be from 0 to 20.</source>
        <translation>O módulo deve estar entre 0 e 20.</translation>
    </message>
    <message>
        <source>Type x and y</source>
        <translation>Digitar x e y</translation>
    </message>
    <message>
        <source>Negative (−)</source>
        <translation>Negativo (−)</translation>
    </message>
    <message>
        <source>Selected: %1 (fixed)</source>
        <translation>Escolhido: %1 (fixo)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Escolhido: %1</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s name for a screen reader: the vector&apos;s colour, then the value it holds.</extracomment>
        <translation>%2 do vetor %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Não foi possível salvar o idioma; ele vale até o programa ser fechado.</translation>
    </message>
</context>
<context>
    <name>quorvane::ResultsWindow</name>
    <message>
        <source>%1 at %2</source>
        <comment>a vector in the table of attempts: magnitude at direction</comment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Vectors given</source>
        <translation>Vetores dados</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Digitado</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Magnitude
error %</source>
        <translation>Erro de
módulo %</translation>
    </message>
    <message>
        <source>Direction
error %</source>
        <translation>Erro de
direção %</translation>
    </message>
    <message>
        <source>Likely mistake</source>
        <translation>Erro provável</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Meus resultados</translation>
    </message>
    <message>
        <source>Results of each self test</source>
        <translation>Resultados de cada autoavaliação</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoavaliação</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Última tentativa</translation>
    </message>
    <message>
        <source>Median magnitude
error % (last five)</source>
        <translation>Mediana erro de
módulo % (últimas cinco)</translation>
    </message>
    <message>
        <source>Median direction
error % (last five)</source>
        <translation>Mediana erro de
direção % (últimas cinco)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Writes every recorded check to a CSV file for a spreadsheet</source>
        <translation>Grava cada verificação registrada em um arquivo CSV para uma planilha</translation>
    </message>
    <message>
        <source>Clear results…</source>
        <translation>Apagar resultados…</translation>
    </message>
    <message>
        <source>Removes every recorded check, after asking</source>
        <translation>Remove todas as verificações registradas, depois de perguntar</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1 now.</source>
        <translation>Seus resultados não podem ser guardados em %1 agora.</translation>
    </message>
    <message>
        <source>Your results are read from %1, which may only be read: new checks cannot be kept there.</source>
        <translation>Seus resultados são lidos de %1, que só pode ser lido: novas verificações não podem ser guardadas ali.</translation>
    </message>
    <message>
        <source>Your results are kept in %1</source>
        <translation>Seus resultados são guardados em %1</translation>
    </message>
    <message>
        <source>Attempts of %1, newest first</source>
        <translation>Tentativas de %1, a mais recente primeiro</translation>
    </message>
    <message>
        <source>You have no results yet.

Each time you press Check Answer in a self test (the Self Test menu), the check is kept here: your answer, its errors and the likely mistake, so that you can see how you improve.</source>
        <translation>Você ainda não tem resultados.

Cada vez que você clicar em “Verificar resposta” em uma autoavaliação (menu “Autoavaliação”), a verificação fica guardada aqui: sua resposta, seus erros e o erro provável, para você ver como melhora.</translation>
    </message>
    <message>
        <source>No attempts at %1 yet.

Each time you press Check Answer in %1, the check is kept here.</source>
        <translation>Ainda não há tentativas em %1.

Cada vez que você clicar em “Verificar resposta” em %1, a verificação fica guardada aqui.</translation>
    </message>
    <message>
        <source>Exporting your results to
%1</source>
        <translation>Exportando seus resultados para
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>Your results could not be written to
%1

%2</source>
        <translation>Não foi possível gravar seus resultados em
%1

%2</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to
%1</source>
        <translation>A exportação foi interrompida: nada foi gravado em
%1</translation>
    </message>
    <message>
        <source>Your results were exported to %1: 1 row, one for each check, below a row of headings.

In the folder %2</source>
        <translation>Seus resultados foram exportados para %1: 1 linha, uma para cada verificação, abaixo de uma linha de cabeçalhos.

Na pasta %2</translation>
    </message>
    <message>
        <source>Your results were exported to %1: %2 rows, one for each check, below a row of headings.

In the folder %3</source>
        <translation>Seus resultados foram exportados para %1: %2 linhas, uma para cada verificação, abaixo de uma linha de cabeçalhos.

Na pasta %3</translation>
    </message>
    <message>
        <source>Clear your results? All 1 recorded check will be removed from
%1

This cannot be undone.</source>
        <translation>Apagar seus resultados? A única verificação registrada será removida de
%1

Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Clear your results? All %1 recorded checks will be removed from
%2

This cannot be undone.</source>
        <translation>Apagar seus resultados? Todas as %1 verificações registradas serão removidas de
%2

Isso não pode ser desfeito.</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorHandle</name>
    <message>
        <source>%1 vector</source>
        <comment>a screen reader&apos;s name for the vector of that colour</comment>
        <translation>Vetor %1</translation>
    </message>
    <message>
        <source>%1 vector, magnitude %2, direction %3 degrees</source>
        <translation>Vetor %1, módulo %2, direção %3 graus</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorLab</name>
    <message>
        <source>Try: drag Green&apos;s pink head to turn and stretch it.</source>
        <translation>Experimente: arraste a ponta rosa do verde para girá-lo e esticá-lo.</translation>
    </message>
    <message>
        <source>Try: drag a shaft to move the vectors. Hold Shift for fine steps.</source>
        <translation>Experimente: arraste um corpo para mover os vetores. Shift: passos finos.</translation>
    </message>
    <message>
        <source>Try: press Add vector, and watch the red resultant.</source>
        <translation>Experimente: clique em “Novo vetor” e observe a resultante vermelha.</translation>
    </message>
    <message>
        <source>Try: choose Parallelogram or Tails together on the right.</source>
        <translation>Experimente: escolha “Paralelogramo” ou “Caudas juntas” à direita.</translation>
    </message>
    <message>
        <source>Try: type a magnitude and a direction, then press Enter.</source>
        <translation>Experimente: digite um módulo e uma direção e pressione Enter.</translation>
    </message>
    <message>
        <source>Try: tick Negative to subtract the selected vector.</source>
        <translation>Experimente: marque “Negativo” para subtrair o vetor escolhido.</translation>
    </message>
    <message>
        <source>Try: press Challenge and reach the target.</source>
        <translation>Experimente: clique em “Desafio” e alcance o alvo.</translation>
    </message>
    <message>
        <source>Press Reset to start again.</source>
        <translation>Clique em “Reiniciar” para começar de novo.</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratório de vetores</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Target %1 at %2</source>
        <comment>the challenge&apos;s target: magnitude at direction</comment>
        <translation>Alvo %1 a %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Add vector</source>
        <translation>Novo vetor</translation>
    </message>
    <message>
        <source>Remove vector</source>
        <translation>Remover vetor</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafio</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>No room for another vector here: shorten or move the vectors first.</source>
        <translation>Não há espaço para outro vetor: primeiro encurte ou mova os vetores.</translation>
    </message>
    <message>
        <source>Head to tail</source>
        <translation>Ponta com cauda</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Tails together, no sum</source>
        <translation>Caudas juntas, sem soma</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostrar dicas</translation>
    </message>
    <message>
        <source>%1 is fixed in this round.</source>
        <translation>O vetor %1 está fixo nesta rodada.</translation>
    </message>
    <message>
        <source>That would take a vector off the stage.</source>
        <translation>Assim um vetor sairia da área de desenho.</translation>
    </message>
    <message>
        <source>%1 is now magnitude %2, direction %3 degrees.</source>
        <translation>O vetor %1 agora tem módulo %2 e direção %3 graus.</translation>
    </message>
    <message>
        <source>%1 is subtracted: %2 is drawn.</source>
        <translation>O vetor %1 é subtraído: %2 está desenhado.</translation>
    </message>
    <message>
        <source>%1 is added again.</source>
        <translation>O vetor %1 volta a ser somado.</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Próximo alvo</translation>
    </message>
    <message>
        <source>Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, direction %4 degrees.</source>
        <translation>Desafio: com o vetor %1 fixo, use %2 vetores para obter uma resultante de módulo %3 e direção %4 graus.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.</source>
        <translation>Conseguiu! A resultante tem módulo %1 e direção %2 graus, em 1 movimento.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.</source>
        <translation>Conseguiu! A resultante tem módulo %1 e direção %2 graus, em %3 movimentos.</translation>
    </message>
</context>
</TS>
