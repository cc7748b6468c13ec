<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Escribe el separador decimal como «%1», como en %2.</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>No se pudo guardar el idioma; se mantiene hasta que se cierre el programa.</translation>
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
</TS>
