<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>Casos sencillos</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>Formando un ángulo</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Recta numérica</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>Escalares</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>Mismo sentido</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>Sentido opuesto</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Método del paralelogramo</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>Método general</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Varios vectores</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratorio de vectores</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>Autoevaluación: mismo sentido</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>Autoevaluación: sentido opuesto</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>Autoevaluación: método del paralelogramo</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>Autoevaluación: método general</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mis resultados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Escribe el separador decimal como «%1», como en %2.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>No se pudo guardar el idioma; se mantiene hasta que se cierre el programa.</translation>
    </message>
</context>
</TS>
