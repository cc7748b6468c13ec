<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AnswerTable</name>
    <message>
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% erro</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Your resultant magnitude</source>
        <translation>Módulo da sua resultante</translation>
    </message>
    <message>
        <source>Your resultant angle in degrees</source>
        <translation>Ângulo da sua resultante em graus</translation>
    </message>
    <message>
        <source>Correct resultant magnitude</source>
        <translation>Módulo correto da resultante</translation>
    </message>
    <message>
        <source>Correct resultant angle in degrees</source>
        <translation>Ângulo correto da resultante em graus</translation>
    </message>
    <message>
        <source>Percent error of your magnitude</source>
        <translation>Erro percentual do seu módulo</translation>
    </message>
    <message>
        <source>Percent error of your angle</source>
        <translation>Erro percentual do seu ângulo</translation>
    </message>
    <message>
        <source>Feedback on your answer</source>
        <translation>Comentário sobre sua resposta</translation>
    </message>
</context>
<context>
    <name>ComponentTable</name>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>%1: x %2, y %3</source>
        <translation>%1: x %2, y %3</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vetor</translation>
    </message>
</context>
<context>
    <name>ComponentsView</name>
    <message>
        <source>Show components</source>
        <translation>Mostrar componentes</translation>
    </message>
    <message>
        <source>Draws each vector&apos;s x and y components after the solution, with a table of their values</source>
        <translation>Desenha a componente x e a componente y de cada vetor depois da solução, com uma tabela dos seus valores</translation>
    </message>
</context>
<context>
    <name>DataFileError</name>
    <message>
        <source>more than %1 angles.</source>
        <translation>mais de %1 ângulos.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>o item %1 está vazio.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) is not a number.</source>
        <translation>o item %1 (“%2”) não é um número.</translation>
    </message>
    <message>
        <source>the file holds no angles.</source>
        <translation>o arquivo não contém ângulos.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 em %2: %3</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>o arquivo está faltando.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>isto é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>isto não é um arquivo comum.</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2).</source>
        <translation>o arquivo é grande demais (%1 bytes; no máximo %2).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>não é possível ler o arquivo (%1).</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes).</source>
        <translation>o arquivo é grande demais (no máximo %1 bytes).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>não é possível gravar o arquivo (%1).</translation>
    </message>
    <message>
        <source>line %1 has %2 %3; a problem needs %4.</source>
        <translation>a linha %1 tem %2 %3; um problema precisa de %4.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>números</translation>
    </message>
    <message>
        <source>line %1, value %2 (&quot;%3&quot;) is not a number.</source>
        <translation>linha %1, valor %2 (“%3”): não é um número.</translation>
    </message>
    <message>
        <source>line %1, value %2 (%3) is out of range (-%4 to %4).</source>
        <translation>linha %1, valor %2 (%3): fora do intervalo (de -%4 a %4).</translation>
    </message>
    <message>
        <source>the file holds no problems.</source>
        <translation>o arquivo não contém problemas.</translation>
    </message>
    <message>
        <source>there is no problem %1; the file holds %2.</source>
        <translation>não existe o problema %1; o arquivo contém %2.</translation>
    </message>
    <message>
        <source>the problem was not recorded; %1</source>
        <translation>o problema não foi gravado; %1</translation>
    </message>
    <message>
        <source>the problem was not recorded; the file would be too large (at most %1 bytes).</source>
        <translation>o problema não foi gravado; o arquivo ficaria grande demais (no máximo %1 bytes).</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Correct.</source>
        <translation>Correto.</translation>
    </message>
    <message>
        <source>Your direction is 180° from the right one: a calculator&apos;s arctangent gives that when the horizontal sum is negative, and then the resultant points left.</source>
        <translation>Sua direção está a 180° da correta: o arco tangente da calculadora dá isso quando a soma horizontal é negativa, e então a resultante aponta para a esquerda.</translation>
    </message>
    <message>
        <source>Your direction is the supplement of the right one: check which side of the vertical the resultant points to.</source>
        <translation>Sua direção é o suplemento da correta: verifique para que lado da vertical a resultante aponta.</translation>
    </message>
    <message>
        <source>You added the magnitudes; for opposite directions take their difference.</source>
        <translation>Você somou os módulos; em sentidos opostos, use a diferença entre eles.</translation>
    </message>
    <message>
        <source>You subtracted the magnitudes; for the same direction add them.</source>
        <translation>Você subtraiu os módulos; no mesmo sentido, some-os.</translation>
    </message>
    <message>
        <source>%1 is only the sum of the lengths; at an angle the resultant is shorter.</source>
        <translation>%1 é só a soma dos comprimentos; com um ângulo, a resultante é mais curta.</translation>
    </message>
    <message>
        <source>Your direction looks like radians; the answer is in degrees.</source>
        <translation>Sua direção parece estar em radianos; a resposta é em graus.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % short of Red&apos;s.</source>
        <translation>Seu módulo está %1 % abaixo do de Vermelho.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % over Red&apos;s.</source>
        <translation>Seu módulo está %1 % acima do de Vermelho.</translation>
    </message>
    <message>
        <source>Your direction is %1° counter-clockwise of Red&apos;s.</source>
        <translation>Sua direção está %1° no sentido anti-horário em relação à de Vermelho.</translation>
    </message>
    <message>
        <source>Your direction is %1° clockwise of Red&apos;s.</source>
        <translation>Sua direção está %1° no sentido horário em relação à de Vermelho.</translation>
    </message>
    <message>
        <source>%1° points the same way as %2°, but this test grades the angle as typed: enter %2.</source>
        <translation>%1° aponta para o mesmo lado que %2°, mas esta autoavaliação corrige o ângulo como foi digitado: digite %2.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
</context>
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
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ajuda 1 -- Informações gerais</translation>
    </message>
    <message>
        <source>The Number Line</source>
        <translation>A reta numérica</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Vector Properties</source>
        <translation>Propriedades dos vetores</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vetores no mesmo sentido</translation>
    </message>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vetores em sentido oposto</translation>
    </message>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vetores formando um ângulo</translation>
    </message>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Vários vetores formando ângulos</translation>
    </message>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoavaliação: vetores no mesmo sentido</translation>
    </message>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoavaliação: vetores em sentido oposto</translation>
    </message>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoavaliação: vetores formando um ângulo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Instruções do laboratório de vetores</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 a partir do azul</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vetor</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(cor)</translation>
    </message>
    <message>
        <source>Kept for recording</source>
        <translation>Guardado para registrar</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>the clip %1 is missing from %2.</source>
        <translation>o clipe %1 não está em %2.</translation>
    </message>
    <message>
        <source>Narration is off: %1</source>
        <translation>A narração está desligada: %1</translation>
    </message>
    <message>
        <source>%1  (%2 s)</source>
        <translation>%1  (%2 s)</translation>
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
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>no sound module, %1</source>
        <translation>sem módulo de som, %1</translation>
    </message>
    <message>
        <source>Your results cannot be kept or shown: %1</source>
        <translation>Os seus resultados não podem ser guardados nem mostrados: %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>others may change %1</source>
        <translation>outros podem alterar %1</translation>
    </message>
    <message>
        <source>the module %1 was not loaded (%2).</source>
        <translation>o módulo %1 não foi carregado (%2).</translation>
    </message>
    <message>
        <source>the module %1 could not be loaded (%2).</source>
        <translation>não foi possível carregar o módulo %1 (%2).</translation>
    </message>
    <message>
        <source>the file %1 is not Quorvane&apos;s %2 module.</source>
        <translation>o arquivo %1 não é o módulo de %2 do Quorvane.</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>som</translation>
    </message>
    <message>
        <source>results</source>
        <translation>resultados</translation>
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
    <name>Services</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the file cannot be kept in %1 (%2).</source>
        <translation>o arquivo não pode ser guardado em %1 (%2).</translation>
    </message>
    <message>
        <source>your own copy cannot be made in %1 (%2).</source>
        <translation>não é possível criar a sua própria cópia em %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StageWords</name>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relativo)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(graus)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
</context>
<context>
    <name>StudentArrow</name>
    <message>
        <source>Your answer</source>
        <translation>Sua resposta</translation>
    </message>
    <message>
        <source>A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.</source>
        <translation>Uma seta cinza tracejada ao lado da resultante vermelha: módulo%1 a%2 graus%3.</translation>
    </message>
    <message>
        <source>, longer than the stage can show</source>
        <translation>, mais longa do que o desenho pode mostrar</translation>
    </message>
    <message>
        <source>Your answer %1 %2</source>
        <translation>Sua resposta %1 %2</translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
</context>
<context>
    <name>ValueScale</name>
    <message>
        <source>Relative Value Scale</source>
        <translation>Escala de valores relativos</translation>
    </message>
</context>
<context>
    <name>VectorTable</name>
    <message>
        <source>Vector</source>
        <translation>Vetor</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(Cor)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
</context>
<context>
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>Legenda da narração</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>Escalar:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>Termo associado à medida de um módulo.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>Vetor:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>Termo associado à medida do módulo e da direção.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>2 m</source>
        <translation>2 m</translation>
    </message>
    <message>
        <source>10 ft/sec</source>
        <translation>10 ft/s</translation>
    </message>
    <message>
        <source>$20</source>
        <translation>US$ 20</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 ft leste</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 m/s oeste</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 N para baixo</translation>
    </message>
</context>
<context>
    <name>quorvane::DirectionsScreen</name>
    <message>
        <source>1. Calculate or construct a graphic solution to the vector problem.</source>
        <translation>1. Calcule ou construa uma solução gráfica para o problema de vetores.</translation>
    </message>
    <message>
        <source>2. Put the value of the resultant vector magnitude and the value of the resultant angle in the space provided to determine your ability to solve this problem.</source>
        <translation>2. Escreva o módulo da resultante e o valor do seu ângulo nos espaços indicados para avaliar a sua capacidade de resolver este problema.</translation>
    </message>
    <message>
        <source>3. The system will provide the correct answers and measure your degree of accuracy.</source>
        <translation>3. O sistema mostrará as respostas corretas e medirá o seu grau de precisão.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vetores em ângulo</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>Método geral de vetores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolver</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoavaliação: vetores formando um ângulo</translation>
    </message>
    <message>
        <source>General Vector Method Self Test</source>
        <translation>Método geral – Autoavaliação</translation>
    </message>
    <message>
        <source>You must first input your answers.</source>
        <translation>Primeiro digite suas respostas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Outros programas em:  </translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Este programa foi criado por %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envie todas as suas perguntas para:</translation>
    </message>
</context>
<context>
    <name>quorvane::LabDirectionsScreen</name>
    <message>
        <source>1. Drag a pink head to turn and stretch a vector. Drag a shaft to move the vectors. Hold Shift for fine steps. Tab selects a vector; the arrow keys turn it and change its length.</source>
        <translation>1. Arraste uma ponta rosa para girar e esticar um vetor. Arraste uma haste para mover os vetores. Segure Shift para passos finos. Tab seleciona um vetor; as setas do teclado o giram e mudam o seu comprimento.</translation>
    </message>
    <message>
        <source>2. Head to tail draws the red resultant from the first tail to the last head. Parallelogram puts two tails together and closes the figure. Tails together shows no sum.</source>
        <translation>2. “Ponta com cauda” desenha a resultante vermelha da primeira cauda até a última ponta. “Paralelogramo” junta duas caudas e fecha a figura. “Caudas juntas” não mostra nenhuma soma.</translation>
    </message>
    <message>
        <source>3. Type the selected vector&apos;s magnitude and direction, or its x and y, and press Enter. Tick Negative to subtract it.</source>
        <translation>3. Digite o módulo e a direção do vetor selecionado, ou o seu x e y, e pressione Enter. Marque “Negativo” para subtraí-lo.</translation>
    </message>
    <message>
        <source>4. Challenge: Green is fixed. Change the other vectors until the red resultant meets the grey target. Reset starts again.</source>
        <translation>4. Desafio: o verde está fixo. Mude os outros vetores até que a resultante vermelha alcance o alvo cinza. “Reiniciar” começa de novo.</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Instruções do laboratório de vetores</translation>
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
    <name>quorvane::LinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Endereço da web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 no navegador</translation>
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
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Vários vetores em ângulo</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Vários vetores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>Registrar dados</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>Teste final 2</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsTest</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Autoavaliação: vários vetores formando ângulos</translation>
    </message>
    <message>
        <source>Multiple Vector - Self Test</source>
        <translation>Vários vetores – Autoavaliação</translation>
    </message>
    <message>
        <source>You must first input your answer.</source>
        <translation>Primeiro digite sua resposta.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Ensaio</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>A reta numérica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Números com sinal ao acaso</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionLesson</name>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vetores em sentido oposto</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>Vetores em sentido oposto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionTest</name>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoavaliação: vetores em sentidos opostos</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions Self Test</source>
        <translation>Vetores em sentidos opostos – Autoavaliação</translation>
    </message>
    <message>
        <source>You must input your answer first.</source>
        <translation>Primeiro digite sua resposta.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vetores em ângulo</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Método do paralelogramo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolver</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoavaliação: vetores formando um ângulo</translation>
    </message>
    <message>
        <source>Parallelogram Method Self Test</source>
        <translation>Método do paralelogramo – Autoavaliação</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Primeiro digite suas respostas</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolução</translation>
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
    <name>quorvane::SameDirectionLesson</name>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vetores no mesmo sentido</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionTest</name>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoavaliação: vetores no mesmo sentido</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction - Self Test</source>
        <translation>Vetores no mesmo sentido – Autoavaliação</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Primeiro digite suas respostas</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relativo)</translation>
    </message>
</context>
<context>
    <name>quorvane::SelfTestWindow</name>
    <message>
        <source>New Problem</source>
        <translation>Novo problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Verificar resposta</translation>
    </message>
</context>
<context>
    <name>quorvane::StageTextBox</name>
    <message>
        <source>Takes up to %1 characters</source>
        <translation>Aceita até %1 caracteres</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
</context>
<context>
    <name>quorvane::StartUp</name>
    <message>
        <source>

The acceptance could not be saved; the terms will be shown again next time.</source>
        <translation>

Não foi possível salvar a aceitação; os termos serão mostrados novamente na próxima vez.</translation>
    </message>
</context>
<context>
    <name>quorvane::TermsWindow</name>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença de software</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Você precisa ler o contrato de licença para continuar.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Aceito a licença.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Não aceito a licença.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>Propriedades dos vetores</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>Posições e movimentos de vetores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sem som</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeScreen</name>
    <message>
        <source>Logo: two vectors added head to tail</source>
        <translation>Logotipo: dois vetores somados ponta com cauda</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <translation>%1 Software</translation>
    </message>
</context>
</TS>
