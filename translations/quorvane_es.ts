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
    <name>MultipleVectorsScene</name>
    <message>
        <source>Kept for recording</source>
        <translation>Guardado para registrar</translation>
    </message>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 desde azul</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(color)</translation>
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
        <translation>Dirección</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(grados)</translation>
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
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>Escalar:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>Término asociado a la medida de un módulo.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>Vector:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>Término asociado a la medida del módulo y la dirección.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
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
        <translation>20 $</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 ft este</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 m/s oeste</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 N abajo</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vectores en ángulo</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>Método general de vectores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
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
        <translation>No se pudo guardar el idioma; se mantiene hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Varios vectores en ángulo</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Varios vectores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>Registrar datos</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>Prueba final 2</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>La recta numérica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Números con signo al azar</translation>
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
        <translation>Vectores en sentido opuesto</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>Vectores en sentido opuesto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vectores en ángulo</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Método del paralelogramo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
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
        <translation>Vectores en el mismo sentido</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>Propiedades de los vectores</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>Posiciones y movimientos de vectores</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sin sonido</translation>
    </message>
</context>
</TS>
