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
    <name>ErrorChart</name>
    <message>
        <source>Attempt</source>
        <translation>Intento</translation>
    </message>
    <message>
        <source>magnitude %1, direction %2</source>
        <translation>módulo %1, dirección %2</translation>
    </message>
    <message>
        <source>%1: absolute percent error over the attempts</source>
        <translation>%1: error porcentual absoluto en cada intento</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Magnitude, median of the last five</source>
        <translation>Módulo, mediana de los últimos cinco</translation>
    </message>
    <message>
        <source>Direction, median of the last five</source>
        <translation>Dirección, mediana de los últimos cinco</translation>
    </message>
    <message>
        <source>attempt %1: %2</source>
        <translation>intento %1: %2</translation>
    </message>
    <message>
        <source>|% error|</source>
        <translation>|error %|</translation>
    </message>
    <message>
        <source>Chart of the absolute percent errors of %1</source>
        <translation>Gráfico de los errores porcentuales absolutos de %1</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Todavía no hay intentos.</translation>
    </message>
    <message>
        <source>Attempts %1 to %2. %3.</source>
        <translation>Intentos %1 a %2. %3.</translation>
    </message>
    <message>
        <source> Median of the last five: %1 at attempt %2</source>
        <translation> Mediana de los últimos cinco: %1 en el intento %2</translation>
    </message>
    <message>
        <source>, %1 at attempt %2</source>
        <translation>, %1 en el intento %2</translation>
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
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file name cannot hold quotation marks (&quot;). Please type the name without them.</source>
        <translation>El nombre del archivo no puede llevar comillas (&quot;). Escríbelo sin ellas.</translation>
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
        <translation>amarillo</translation>
    </message>
</context>
<context>
    <name>LabTable</name>
    <message>
        <source>%1: magnitude %2, direction %3 degrees</source>
        <translation>%1: módulo %2, dirección %3 grados</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vectores</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vector</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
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
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Ayuda 1 -- Información general</translation>
    </message>
    <message>
        <source>The Number Line</source>
        <translation>La recta numérica</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Vector Properties</source>
        <translation>Propiedades de los vectores</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vectores en el mismo sentido</translation>
    </message>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vectores en sentido opuesto</translation>
    </message>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vectores formando un ángulo</translation>
    </message>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Varios vectores formando ángulos</translation>
    </message>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoevaluación: vectores en el mismo sentido</translation>
    </message>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoevaluación: vectores en sentido opuesto</translation>
    </message>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoevaluación: vectores formando un ángulo</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Instrucciones del laboratorio de vectores</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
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
    <message>
        <source>Kept for recording</source>
        <translation>Guardado para registrar</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>the clip %1 is missing from %2.</source>
        <translation>falta el clip %1 en %2.</translation>
    </message>
    <message>
        <source>Narration is off: %1</source>
        <translation>La narración está desactivada: %1</translation>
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
        <translation>Escribe el separador decimal como «%1», como en %2.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>no sound module, %1</source>
        <translation>no hay módulo de sonido, %1</translation>
    </message>
    <message>
        <source>Your results cannot be kept or shown: %1</source>
        <translation>Tus resultados no se pueden guardar ni mostrar: %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>others may change %1</source>
        <translation>otros pueden modificar %1</translation>
    </message>
    <message>
        <source>the module %1 was not loaded (%2).</source>
        <translation>el módulo %1 no se cargó (%2).</translation>
    </message>
    <message>
        <source>the module %1 could not be loaded (%2).</source>
        <translation>no se pudo cargar el módulo %1 (%2).</translation>
    </message>
    <message>
        <source>the file %1 is not Quorvane&apos;s %2 module.</source>
        <translation>el archivo %1 no es el módulo de %2 de Quorvane.</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sonido</translation>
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
        <translation>No se pudieron leer los resultados.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The file may only be read: the checks already in it are shown, but new checks cannot be kept.</source>
        <translation>El archivo solo se puede leer: se muestran las comprobaciones que ya contiene, pero no se pueden guardar otras nuevas.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in the file
%1

%2

The self tests go on as before. Their checks are written to the file later if it can be written again before the program ends.</source>
        <translation>Tus resultados no se pueden guardar en el archivo
%1

%2

Las autoevaluaciones siguen como antes. Sus comprobaciones se escribirán en el archivo más tarde si vuelve a poder escribirse antes de que termine el programa.</translation>
    </message>
    <message>
        <source>A folder of that name is in its place.</source>
        <translation>En su lugar hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>No se puede crear su carpeta.</translation>
    </message>
    <message>
        <source>This computer has no SQLite driver for Qt.</source>
        <translation>Este ordenador no tiene el controlador SQLite para Qt.</translation>
    </message>
    <message>
        <source>It was written by a newer version of this program (results version %1; this one reads version %2), so it is left as it is.</source>
        <translation>Lo escribió una versión más reciente de este programa (versión de resultados %1; esta lee la versión %2), así que se deja como está.</translation>
    </message>
    <message>
        <source>It is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation>Está dañado y no se puede apartar, así que se deja como está.</translation>
    </message>
    <message>
        <source>The results file
%1
was damaged. It has been kept as
%2
and a new results file has been started.</source>
        <translation>El archivo de resultados
%1
estaba dañado. Se ha guardado como
%2
y se ha empezado un archivo de resultados nuevo.</translation>
    </message>
    <message>
        <source>The record was not written.</source>
        <translation>El registro no se escribió.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the file cannot be kept in %1 (%2).</source>
        <translation>el archivo no se puede guardar en %1 (%2).</translation>
    </message>
    <message>
        <source>your own copy cannot be made in %1 (%2).</source>
        <translation>no se puede crear tu propia copia en %1 (%2).</translation>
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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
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
    <name>quorvane::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Subtítulos de la narración</translation>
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
    <name>quorvane::DirectionsScreen</name>
    <message>
        <source>1. Calculate or construct a graphic solution to the vector problem.</source>
        <translation>1. Calcula o construye una solución gráfica del problema de vectores.</translation>
    </message>
    <message>
        <source>2. Put the value of the resultant vector magnitude and the value of the resultant angle in the space provided to determine your ability to solve this problem.</source>
        <translation>2. Escribe el módulo de la resultante y el valor de su ángulo en los espacios indicados para comprobar tu capacidad de resolver este problema.</translation>
    </message>
    <message>
        <source>3. The system will provide the correct answers and measure your degree of accuracy.</source>
        <translation>3. El sistema te dará las respuestas correctas y medirá tu grado de precisión.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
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
    <name>quorvane::HelpScreen</name>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Más programas en:  </translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Este programa fue diseñado por %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Envía todas tus preguntas a:</translation>
    </message>
</context>
<context>
    <name>quorvane::LabDirectionsScreen</name>
    <message>
        <source>1. Drag a pink head to turn and stretch a vector. Drag a shaft to move the vectors. Hold Shift for fine steps. Tab selects a vector; the arrow keys turn it and change its length.</source>
        <translation>1. Arrastra una punta rosa para girar y estirar un vector. Arrastra un cuerpo para mover los vectores. Mantén pulsada Mayús para pasos finos. Tab selecciona un vector; las teclas de flecha lo giran y cambian su longitud.</translation>
    </message>
    <message>
        <source>2. Head to tail draws the red resultant from the first tail to the last head. Parallelogram puts two tails together and closes the figure. Tails together shows no sum.</source>
        <translation>2. «Punta con cola» dibuja la resultante roja desde la primera cola hasta la última punta. «Paralelogramo» junta dos colas y cierra la figura. «Colas juntas» no muestra ninguna suma.</translation>
    </message>
    <message>
        <source>3. Type the selected vector&apos;s magnitude and direction, or its x and y, and press Enter. Tick Negative to subtract it.</source>
        <translation>3. Escribe el módulo y la dirección del vector seleccionado, o su x y su y, y pulsa Intro. Marca «Negativo» para restarlo.</translation>
    </message>
    <message>
        <source>4. Challenge: Green is fixed. Change the other vectors until the red resultant meets the grey target. Reset starts again.</source>
        <translation>4. Desafío: el verde está fijo. Cambia los otros vectores hasta que la resultante roja llegue al objetivo gris. «Reiniciar» empieza de nuevo.</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Instrucciones del laboratorio de vectores</translation>
    </message>
</context>
<context>
    <name>quorvane::LabValueBoxes</name>
    <message>
        <source>Type a number for x and for y.</source>
        <translation>Escribe un número para x y otro para y.</translation>
    </message>
    <message>
        <source>Type a number for the magnitude and for the direction.</source>
        <translation>Escribe un número para el módulo y otro para la dirección.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Ese número es demasiado grande.</translation>
    </message>
    <message>
        <source>The magnitude must be from 0 to 20.</source>
        <translation>El módulo debe estar entre 0 y 20.</translation>
    </message>
    <message>
        <source>Type x and y</source>
        <translation>Escribir x e y</translation>
    </message>
    <message>
        <source>Negative (−)</source>
        <translation>Negativo (−)</translation>
    </message>
    <message>
        <source>Selected: %1 (fixed)</source>
        <translation>Elegido: %1 (fijo)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Elegido: %1</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s name for a screen reader: the vector&apos;s colour, then the value it holds.</extracomment>
        <translation>%2 del vector %1</translation>
    </message>
</context>
<context>
    <name>quorvane::LinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Abre %1 en el navegador web</translation>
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
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Números con signo al azar</translation>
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
        <translation>Vectores dados</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Escrito</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Magnitude
error %</source>
        <translation>Error de
módulo %</translation>
    </message>
    <message>
        <source>Direction
error %</source>
        <translation>Error de
dirección %</translation>
    </message>
    <message>
        <source>Likely mistake</source>
        <translation>Error probable</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mis resultados</translation>
    </message>
    <message>
        <source>Results of each self test</source>
        <translation>Resultados de cada autoevaluación</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoevaluación</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Último intento</translation>
    </message>
    <message>
        <source>Median magnitude
error % (last five)</source>
        <translation>Mediana error de
módulo % (últimos cinco)</translation>
    </message>
    <message>
        <source>Median direction
error % (last five)</source>
        <translation>Mediana error de
dirección % (últimos cinco)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Writes every recorded check to a CSV file for a spreadsheet</source>
        <translation>Escribe cada comprobación guardada en un archivo CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Clear results…</source>
        <translation>Borrar resultados…</translation>
    </message>
    <message>
        <source>Removes every recorded check, after asking</source>
        <translation>Elimina todas las comprobaciones guardadas, tras preguntar</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1 now.</source>
        <translation>Ahora no se pueden guardar tus resultados en %1.</translation>
    </message>
    <message>
        <source>Your results are read from %1, which may only be read: new checks cannot be kept there.</source>
        <translation>Tus resultados se leen de %1, que solo se puede leer: allí no se pueden guardar comprobaciones nuevas.</translation>
    </message>
    <message>
        <source>Your results are kept in %1</source>
        <translation>Tus resultados se guardan en %1</translation>
    </message>
    <message>
        <source>Attempts of %1, newest first</source>
        <translation>Intentos de %1, el más reciente primero</translation>
    </message>
    <message>
        <source>You have no results yet.

Each time you press Check Answer in a self test (the Self Test menu), the check is kept here: your answer, its errors and the likely mistake, so that you can see how you improve.</source>
        <translation>Todavía no tienes resultados.

Cada vez que pulses «Comprobar respuesta» en una autoevaluación (menú «Autoevaluación»), la comprobación se guarda aquí: tu respuesta, sus errores y el error probable, para que veas cómo mejoras.</translation>
    </message>
    <message>
        <source>No attempts at %1 yet.

Each time you press Check Answer in %1, the check is kept here.</source>
        <translation>Todavía no hay intentos en %1.

Cada vez que pulses «Comprobar respuesta» en %1, la comprobación se guarda aquí.</translation>
    </message>
    <message>
        <source>Exporting your results to
%1</source>
        <translation>Exportando tus resultados a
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
        <translation>No se pudieron escribir tus resultados en
%1

%2</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to
%1</source>
        <translation>Se detuvo la exportación: no se escribió nada en
%1</translation>
    </message>
    <message>
        <source>Your results were exported to %1: 1 row, one for each check, below a row of headings.

In the folder %2</source>
        <translation>Tus resultados se exportaron a %1: 1 fila, una por comprobación, debajo de una fila de encabezados.

En la carpeta %2</translation>
    </message>
    <message>
        <source>Your results were exported to %1: %2 rows, one for each check, below a row of headings.

In the folder %3</source>
        <translation>Tus resultados se exportaron a %1: %2 filas, una por comprobación, debajo de una fila de encabezados.

En la carpeta %3</translation>
    </message>
    <message>
        <source>Clear your results? All 1 recorded check will be removed from
%1

This cannot be undone.</source>
        <translation>¿Borrar tus resultados? Se eliminará la única comprobación guardada de
%1

Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear your results? All %1 recorded checks will be removed from
%2

This cannot be undone.</source>
        <translation>¿Borrar tus resultados? Se eliminarán las %1 comprobaciones guardadas de
%2

Esto no se puede deshacer.</translation>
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
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>quorvane::StartUp</name>
    <message>
        <source>

The acceptance could not be saved; the terms will be shown again next time.</source>
        <translation>

No se pudo guardar la aceptación; las condiciones se mostrarán de nuevo la próxima vez.</translation>
    </message>
</context>
<context>
    <name>quorvane::TermsWindow</name>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Debes leer el contrato de licencia para continuar.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Acepto la licencia.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>No acepto la licencia.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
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
        <translation>Vector %1</translation>
    </message>
    <message>
        <source>%1 vector, magnitude %2, direction %3 degrees</source>
        <translation>Vector %1, módulo %2, dirección %3 grados</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorLab</name>
    <message>
        <source>Try: drag Green&apos;s pink head to turn and stretch it.</source>
        <translation>Prueba: arrastra la punta rosa del verde para girarlo y estirarlo.</translation>
    </message>
    <message>
        <source>Try: drag a shaft to move the vectors. Hold Shift for fine steps.</source>
        <translation>Prueba: arrastra un cuerpo para mover los vectores. Mayús: pasos finos.</translation>
    </message>
    <message>
        <source>Try: press Add vector, and watch the red resultant.</source>
        <translation>Prueba: pulsa «Añadir vector» y observa la resultante roja.</translation>
    </message>
    <message>
        <source>Try: choose Parallelogram or Tails together on the right.</source>
        <translation>Prueba: elige «Paralelogramo» o «Colas juntas» a la derecha.</translation>
    </message>
    <message>
        <source>Try: type a magnitude and a direction, then press Enter.</source>
        <translation>Prueba: escribe un módulo y una dirección y pulsa Intro.</translation>
    </message>
    <message>
        <source>Try: tick Negative to subtract the selected vector.</source>
        <translation>Prueba: marca «Negativo» para restar el vector elegido.</translation>
    </message>
    <message>
        <source>Try: press Challenge and reach the target.</source>
        <translation>Prueba: pulsa «Desafío» y alcanza el objetivo.</translation>
    </message>
    <message>
        <source>Press Reset to start again.</source>
        <translation>Pulsa «Reiniciar» para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratorio de vectores</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Target %1 at %2</source>
        <comment>the challenge&apos;s target: magnitude at direction</comment>
        <translation>Objetivo %1 a %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Add vector</source>
        <translation>Añadir vector</translation>
    </message>
    <message>
        <source>Remove vector</source>
        <translation>Quitar vector</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Desafío</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>No room for another vector here: shorten or move the vectors first.</source>
        <translation>No hay sitio para otro vector: primero acorta o mueve los vectores.</translation>
    </message>
    <message>
        <source>Head to tail</source>
        <translation>Punta con cola</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Paralelogramo</translation>
    </message>
    <message>
        <source>Tails together, no sum</source>
        <translation>Colas juntas, sin suma</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Mostrar pistas</translation>
    </message>
    <message>
        <source>%1 is fixed in this round.</source>
        <translation>El vector %1 está fijo en esta ronda.</translation>
    </message>
    <message>
        <source>That would take a vector off the stage.</source>
        <translation>Así un vector saldría del área de dibujo.</translation>
    </message>
    <message>
        <source>%1 is now magnitude %2, direction %3 degrees.</source>
        <translation>El vector %1 tiene ahora módulo %2 y dirección %3 grados.</translation>
    </message>
    <message>
        <source>%1 is subtracted: %2 is drawn.</source>
        <translation>El vector %1 se resta: se dibuja %2.</translation>
    </message>
    <message>
        <source>%1 is added again.</source>
        <translation>El vector %1 vuelve a sumarse.</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Otro objetivo</translation>
    </message>
    <message>
        <source>Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, direction %4 degrees.</source>
        <translation>Desafío: con el vector %1 fijo, usa %2 vectores para que la resultante tenga módulo %3 y dirección %4 grados.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.</source>
        <translation>¡Conseguido! La resultante tiene módulo %1 y dirección %2 grados, en 1 movimiento.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.</source>
        <translation>¡Conseguido! La resultante tiene módulo %1 y dirección %2 grados, en %3 movimientos.</translation>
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
<context>
    <name>quorvane::WelcomeScreen</name>
    <message>
        <source>Logo: two vectors added head to tail</source>
        <translation>Logotipo: dos vectores sumados punta con cola</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <translation>%1 Software</translation>
    </message>
</context>
</TS>
