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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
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
