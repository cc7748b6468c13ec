<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AnswerTable</name>
    <message>
        <source>Measured</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% error</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultante</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Your resultant magnitude</source>
        <translation>Módulo de tu resultante</translation>
    </message>
    <message>
        <source>Your resultant angle in degrees</source>
        <translation>Ángulo de tu resultante en grados</translation>
    </message>
    <message>
        <source>Correct resultant magnitude</source>
        <translation>Módulo correcto de la resultante</translation>
    </message>
    <message>
        <source>Correct resultant angle in degrees</source>
        <translation>Ángulo correcto de la resultante en grados</translation>
    </message>
    <message>
        <source>Percent error of your magnitude</source>
        <translation>Error porcentual de tu módulo</translation>
    </message>
    <message>
        <source>Percent error of your angle</source>
        <translation>Error porcentual de tu ángulo</translation>
    </message>
    <message>
        <source>Feedback on your answer</source>
        <translation>Comentario sobre tu respuesta</translation>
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
        <translation>Vector</translation>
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
        <translation>Dibuja la componente x y la componente y de cada vector después de la solución, con una tabla de sus valores</translation>
    </message>
</context>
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
    <name>StudentArrow</name>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.</source>
        <translation>Una flecha gris discontinua junto a la resultante roja: módulo%1 a%2 grados%3.</translation>
    </message>
    <message>
        <source>, longer than the stage can show</source>
        <translation>, más larga de lo que cabe en el dibujo</translation>
    </message>
    <message>
        <source>Your answer %1 %2</source>
        <translation>Tu respuesta %1 %2</translation>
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
        <translation>Vector</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(Color)</translation>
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
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>No se pudo guardar el idioma; se mantiene hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>quorvane::StageTextBox</name>
    <message>
        <source>Takes up to %1 characters</source>
        <translation>Admite hasta %1 caracteres</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
