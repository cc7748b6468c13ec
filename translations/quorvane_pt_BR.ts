<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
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
