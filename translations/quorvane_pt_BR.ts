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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Não foi possível salvar o idioma; ele vale até o programa ser fechado.</translation>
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
</TS>
