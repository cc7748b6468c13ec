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
</context>
<context>
    <name>MultipleVectorsScene</name>
    <message>
        <source>Kept for recording</source>
        <translation>Guardado para registrar</translation>
    </message>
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Digite o separador decimal como “%1”, como em %2.</translation>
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
        <source>Random Signed Numbers</source>
        <translation>Números com sinal ao acaso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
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
</TS>
