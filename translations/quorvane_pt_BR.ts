<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>Legenda da narração</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Não foi possível salvar o idioma; ele vale até o programa ser fechado.</translation>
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
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Instruções</translation>
    </message>
</context>
</TS>
