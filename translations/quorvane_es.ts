<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DataFileError</name>
    <message>
        <source>more than %1 angles.</source>
        <translation>más de %1 ángulos.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>el elemento %1 está vacío.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) is not a number.</source>
        <translation>el elemento %1 («%2») no es un número.</translation>
    </message>
    <message>
        <source>the file holds no angles.</source>
        <translation>el archivo no contiene ángulos.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>falta el archivo.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2).</source>
        <translation>el archivo es demasiado grande (%1 bytes; como máximo %2).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>no se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes).</source>
        <translation>el archivo es demasiado grande (como máximo %1 bytes).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>no se puede escribir el archivo (%1).</translation>
    </message>
    <message>
        <source>line %1 has %2 %3; a problem needs %4.</source>
        <translation>la línea %1 tiene %2 %3; un problema necesita %4.</translation>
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
        <translation>línea %1, valor %2 («%3»): no es un número.</translation>
    </message>
    <message>
        <source>line %1, value %2 (%3) is out of range (-%4 to %4).</source>
        <translation>línea %1, valor %2 (%3): fuera de rango (de -%4 a %4).</translation>
    </message>
    <message>
        <source>the file holds no problems.</source>
        <translation>el archivo no contiene problemas.</translation>
    </message>
    <message>
        <source>there is no problem %1; the file holds %2.</source>
        <translation>no existe el problema %1; el archivo contiene %2.</translation>
    </message>
    <message>
        <source>the problem was not recorded; %1</source>
        <translation>el problema no se registró; %1</translation>
    </message>
    <message>
        <source>the problem was not recorded; the file would be too large (at most %1 bytes).</source>
        <translation>el problema no se registró; el archivo sería demasiado grande (como máximo %1 bytes).</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Correct.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Your direction is 180° from the right one: a calculator&apos;s arctangent gives that when the horizontal sum is negative, and then the resultant points left.</source>
        <translation>Tu dirección está a 180° de la correcta: el arcotangente de la calculadora da eso cuando la suma horizontal es negativa, y entonces la resultante apunta a la izquierda.</translation>
    </message>
    <message>
        <source>Your direction is the supplement of the right one: check which side of the vertical the resultant points to.</source>
        <translation>Tu dirección es el suplemento de la correcta: comprueba hacia qué lado de la vertical apunta la resultante.</translation>
    </message>
    <message>
        <source>You added the magnitudes; for opposite directions take their difference.</source>
        <translation>Sumaste los módulos; en sentidos opuestos toma su diferencia.</translation>
    </message>
    <message>
        <source>You subtracted the magnitudes; for the same direction add them.</source>
        <translation>Restaste los módulos; en el mismo sentido súmalos.</translation>
    </message>
    <message>
        <source>%1 is only the sum of the lengths; at an angle the resultant is shorter.</source>
        <translation>%1 es solo la suma de las longitudes; con un ángulo la resultante es más corta.</translation>
    </message>
    <message>
        <source>Your direction looks like radians; the answer is in degrees.</source>
        <translation>Tu dirección parece estar en radianes; la respuesta va en grados.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % short of Red&apos;s.</source>
        <translation>Tu módulo es un %1 % menor que el de Rojo.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % over Red&apos;s.</source>
        <translation>Tu módulo es un %1 % mayor que el de Rojo.</translation>
    </message>
    <message>
        <source>Your direction is %1° counter-clockwise of Red&apos;s.</source>
        <translation>Tu dirección está %1° en sentido antihorario respecto a la de Rojo.</translation>
    </message>
    <message>
        <source>Your direction is %1° clockwise of Red&apos;s.</source>
        <translation>Tu dirección está %1° en sentido horario respecto a la de Rojo.</translation>
    </message>
    <message>
        <source>%1° points the same way as %2°, but this test grades the angle as typed: enter %2.</source>
        <translation>%1° apunta igual que %2°, pero esta autoevaluación califica el ángulo tal como se escribe: escribe %2.</translation>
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
        <translation>Amarillo</translation>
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
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>Subtítulos de la narración</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoevaluación: vectores con un ángulo</translation>
    </message>
    <message>
        <source>General Vector Method Self Test</source>
        <translation>Método general – Autoevaluación</translation>
    </message>
    <message>
        <source>You must first input your answers.</source>
        <translation>Primero debes escribir tus respuestas.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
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
    <name>quorvane::MultipleVectorsTest</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Autoevaluación: varios vectores con ángulos</translation>
    </message>
    <message>
        <source>Multiple Vector - Self Test</source>
        <translation>Varios vectores – Autoevaluación</translation>
    </message>
    <message>
        <source>You must first input your answer.</source>
        <translation>Primero debes escribir tu respuesta.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Ensayo</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionTest</name>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoevaluación: vectores en sentidos opuestos</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions Self Test</source>
        <translation>Vectores en sentidos opuestos – Autoevaluación</translation>
    </message>
    <message>
        <source>You must input your answer first.</source>
        <translation>Primero debes escribir tu respuesta.</translation>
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
        <translation>Autoevaluación: vectores con un ángulo</translation>
    </message>
    <message>
        <source>Parallelogram Method Self Test</source>
        <translation>Método del paralelogramo – Autoevaluación</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Primero debes escribir tus respuestas</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolución</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionTest</name>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoevaluación: vectores en el mismo sentido</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction - Self Test</source>
        <translation>Vectores en el mismo sentido – Autoevaluación</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Primero debes escribir tus respuestas</translation>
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
        <translation>Nuevo problema</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Comprobar respuesta</translation>
    </message>
</context>
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
</TS>
