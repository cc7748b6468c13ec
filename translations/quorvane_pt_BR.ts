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
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Digite o separador decimal como “%1”, como em %2.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Não foi possível salvar o idioma; ele vale até o programa ser fechado.</translation>
    </message>
</context>
</TS>
