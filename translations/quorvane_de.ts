<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnswerTable</name>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% Fehler</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Resultierende</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Your resultant magnitude</source>
        <translation>Betrag deiner Resultierenden</translation>
    </message>
    <message>
        <source>Your resultant angle in degrees</source>
        <translation>Winkel deiner Resultierenden in Grad</translation>
    </message>
    <message>
        <source>Correct resultant magnitude</source>
        <translation>Richtiger Betrag der Resultierenden</translation>
    </message>
    <message>
        <source>Correct resultant angle in degrees</source>
        <translation>Richtiger Winkel der Resultierenden in Grad</translation>
    </message>
    <message>
        <source>Percent error of your magnitude</source>
        <translation>Prozentualer Fehler deines Betrags</translation>
    </message>
    <message>
        <source>Percent error of your angle</source>
        <translation>Prozentualer Fehler deines Winkels</translation>
    </message>
    <message>
        <source>Feedback on your answer</source>
        <translation>Rückmeldung zu deiner Antwort</translation>
    </message>
</context>
<context>
    <name>ComponentTable</name>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>%1: x %2, y %3</source>
        <translation>%1: x %2, y %3</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
</context>
<context>
    <name>ComponentsView</name>
    <message>
        <source>Show components</source>
        <translation>Komponenten zeigen</translation>
    </message>
    <message>
        <source>Draws each vector&apos;s x and y components after the solution, with a table of their values</source>
        <translation>Zeichnet nach der Lösung die x- und y-Komponente jedes Vektors, mit einer Tabelle ihrer Werte</translation>
    </message>
</context>
<context>
    <name>DataFileError</name>
    <message>
        <source>more than %1 angles.</source>
        <translation>mehr als %1 Winkel.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>Eintrag %1 ist leer.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) is not a number.</source>
        <translation>Eintrag %1 („%2“) ist keine Zahl.</translation>
    </message>
    <message>
        <source>the file holds no angles.</source>
        <translation>die Datei enthält keine Winkel.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>die Datei fehlt.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2).</source>
        <translation>die Datei ist zu groß (%1 Byte; höchstens %2).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes).</source>
        <translation>die Datei ist zu groß (höchstens %1 Byte).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>die Datei kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>line %1 has %2 %3; a problem needs %4.</source>
        <translation>Zeile %1 hat %2 %3; eine Aufgabe braucht %4.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>line %1, value %2 (&quot;%3&quot;) is not a number.</source>
        <translation>Zeile %1, Wert %2 („%3“) ist keine Zahl.</translation>
    </message>
    <message>
        <source>line %1, value %2 (%3) is out of range (-%4 to %4).</source>
        <translation>Zeile %1, Wert %2 (%3) liegt außerhalb des Bereichs (-%4 bis %4).</translation>
    </message>
    <message>
        <source>the file holds no problems.</source>
        <translation>die Datei enthält keine Aufgaben.</translation>
    </message>
    <message>
        <source>there is no problem %1; the file holds %2.</source>
        <translation>es gibt keine Aufgabe %1; die Datei enthält %2.</translation>
    </message>
    <message>
        <source>the problem was not recorded; %1</source>
        <translation>die Aufgabe wurde nicht aufgezeichnet; %1</translation>
    </message>
    <message>
        <source>the problem was not recorded; the file would be too large (at most %1 bytes).</source>
        <translation>die Aufgabe wurde nicht aufgezeichnet; die Datei würde zu groß (höchstens %1 Byte).</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Correct.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Your direction is 180° from the right one: a calculator&apos;s arctangent gives that when the horizontal sum is negative, and then the resultant points left.</source>
        <translation>Deine Richtung liegt 180° neben der richtigen: Der Arkustangens des Taschenrechners liefert das, wenn die waagerechte Summe negativ ist, und dann zeigt die Resultierende nach links.</translation>
    </message>
    <message>
        <source>Your direction is the supplement of the right one: check which side of the vertical the resultant points to.</source>
        <translation>Deine Richtung ergänzt die richtige zu 180°: Prüfe, zu welcher Seite der Senkrechten die Resultierende zeigt.</translation>
    </message>
    <message>
        <source>You added the magnitudes; for opposite directions take their difference.</source>
        <translation>Du hast die Beträge addiert; bei entgegengesetzter Richtung nimm ihre Differenz.</translation>
    </message>
    <message>
        <source>You subtracted the magnitudes; for the same direction add them.</source>
        <translation>Du hast die Beträge subtrahiert; bei gleicher Richtung addiere sie.</translation>
    </message>
    <message>
        <source>%1 is only the sum of the lengths; at an angle the resultant is shorter.</source>
        <translation>%1 ist nur die Summe der Längen; unter einem Winkel ist die Resultierende kürzer.</translation>
    </message>
    <message>
        <source>Your direction looks like radians; the answer is in degrees.</source>
        <translation>Deine Richtung sieht nach Bogenmaß aus; die Antwort ist in Grad.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % short of Red&apos;s.</source>
        <translation>Dein Betrag ist %1 % kleiner als der von Rot.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % over Red&apos;s.</source>
        <translation>Dein Betrag ist %1 % größer als der von Rot.</translation>
    </message>
    <message>
        <source>Your direction is %1° counter-clockwise of Red&apos;s.</source>
        <translation>Deine Richtung ist gegenüber Rot um %1° gegen den Uhrzeigersinn gedreht.</translation>
    </message>
    <message>
        <source>Your direction is %1° clockwise of Red&apos;s.</source>
        <translation>Deine Richtung ist gegenüber Rot um %1° im Uhrzeigersinn gedreht.</translation>
    </message>
    <message>
        <source>%1° points the same way as %2°, but this test grades the angle as typed: enter %2.</source>
        <translation>%1° zeigt in dieselbe Richtung wie %2°, aber dieser Selbsttest bewertet den Winkel so, wie er eingegeben wurde: Gib %2 ein.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>ErrorChart</name>
    <message>
        <source>Attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>magnitude %1, direction %2</source>
        <translation>Betrag %1, Richtung %2</translation>
    </message>
    <message>
        <source>%1: absolute percent error over the attempts</source>
        <translation>%1: Betrag des prozentualen Fehlers über die Versuche</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Magnitude, median of the last five</source>
        <translation>Betrag, Median der letzten fünf</translation>
    </message>
    <message>
        <source>Direction, median of the last five</source>
        <translation>Richtung, Median der letzten fünf</translation>
    </message>
    <message>
        <source>attempt %1: %2</source>
        <translation>Versuch %1: %2</translation>
    </message>
    <message>
        <source>|% error|</source>
        <translation>|Fehler in %|</translation>
    </message>
    <message>
        <source>Chart of the absolute percent errors of %1</source>
        <translation>Diagramm der absoluten prozentualen Fehler von %1</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Noch keine Versuche.</translation>
    </message>
    <message>
        <source>Attempts %1 to %2. %3.</source>
        <translation>Versuche %1 bis %2. %3.</translation>
    </message>
    <message>
        <source> Median of the last five: %1 at attempt %2</source>
        <translation> Median der letzten fünf: %1 bei Versuch %2</translation>
    </message>
    <message>
        <source>, %1 at attempt %2</source>
        <translation>, %1 bei Versuch %2</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file name cannot hold quotation marks (&quot;). Please type the name without them.</source>
        <translation>Der Dateiname darf keine Anführungszeichen (&quot;) enthalten. Bitte gib den Namen ohne sie ein.</translation>
    </message>
</context>
<context>
    <name>LabFigure</name>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>LabTable</name>
    <message>
        <source>%1: magnitude %2, direction %3 degrees</source>
        <translation>%1: Betrag %2, Richtung %3 Grad</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>Einfache Fälle</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>Unter einem Winkel</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Zahlengerade</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>Skalare</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vektoren</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>Gleiche Richtung</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>Entgegengesetzte Richtung</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Parallelogrammmethode</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>Allgemeine Methode</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Mehrere Vektoren</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Vektorlabor</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>Selbsttest: Gleiche Richtung</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>Selbsttest: Entgegengesetzte Richtung</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>Selbsttest: Parallelogrammmethode</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>Selbsttest: Allgemeine Methode</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Hilfe 1 -- Allgemeine Informationen</translation>
    </message>
    <message>
        <source>The Number Line</source>
        <translation>Die Zahlengerade</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Vector Properties</source>
        <translation>Eigenschaften von Vektoren</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vektoren in gleicher Richtung</translation>
    </message>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vektoren in entgegengesetzter Richtung</translation>
    </message>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vektoren unter einem Winkel</translation>
    </message>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Mehrere Vektoren unter einem Winkel</translation>
    </message>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Selbsttest: Vektoren in gleicher Richtung</translation>
    </message>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Selbsttest: Vektoren in entgegengesetzter Richtung</translation>
    </message>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Selbsttest: Vektoren unter einem Winkel</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Anleitung zum Vektorlabor</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 von Blau</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(Farbe)</translation>
    </message>
    <message>
        <source>Kept for recording</source>
        <translation>Für die Aufzeichnung behalten</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>the clip %1 is missing from %2.</source>
        <translation>der Clip %1 fehlt in %2.</translation>
    </message>
    <message>
        <source>Narration is off: %1</source>
        <translation>Die Erzählung ist aus: %1</translation>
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
        <translation>Schreibe das Dezimaltrennzeichen als „%1“, wie in %2.</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>no sound module, %1</source>
        <translation>kein Tonmodul, %1</translation>
    </message>
    <message>
        <source>Your results cannot be kept or shown: %1</source>
        <translation>Deine Ergebnisse können nicht gespeichert oder angezeigt werden: %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>others may change %1</source>
        <translation>andere dürfen %1 ändern</translation>
    </message>
    <message>
        <source>the module %1 was not loaded (%2).</source>
        <translation>das Modul %1 wurde nicht geladen (%2).</translation>
    </message>
    <message>
        <source>the module %1 could not be loaded (%2).</source>
        <translation>das Modul %1 konnte nicht geladen werden (%2).</translation>
    </message>
    <message>
        <source>the file %1 is not Quorvane&apos;s %2 module.</source>
        <translation>die Datei %1 ist nicht Quorvanes Modul „%2“.</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>The results could not be read.</source>
        <translation>Die Ergebnisse konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The file may only be read: the checks already in it are shown, but new checks cannot be kept.</source>
        <translation>Die Datei darf nur gelesen werden: Die Prüfungen darin werden gezeigt, aber neue Prüfungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in the file
%1

%2

The self tests go on as before. Their checks are written to the file later if it can be written again before the program ends.</source>
        <translation>Deine Ergebnisse können nicht in der Datei
%1
gespeichert werden.

%2

Die Selbsttests laufen weiter wie bisher. Ihre Prüfungen werden später in die Datei geschrieben, wenn sie vor dem Ende des Programms wieder beschreibbar ist.</translation>
    </message>
    <message>
        <source>A folder of that name is in its place.</source>
        <translation>An ihrer Stelle liegt ein Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>Ihr Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>This computer has no SQLite driver for Qt.</source>
        <translation>Auf diesem Computer fehlt der SQLite-Treiber für Qt.</translation>
    </message>
    <message>
        <source>It was written by a newer version of this program (results version %1; this one reads version %2), so it is left as it is.</source>
        <translation>Sie wurde von einer neueren Version dieses Programms geschrieben (Ergebnisversion %1; diese liest Version %2) und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>It is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation>Sie ist beschädigt und kann nicht beiseitegelegt werden; sie bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The results file
%1
was damaged. It has been kept as
%2
and a new results file has been started.</source>
        <translation>Die Ergebnisdatei
%1
war beschädigt. Sie wurde aufbewahrt als
%2
und eine neue Ergebnisdatei wurde angelegt.</translation>
    </message>
    <message>
        <source>The record was not written.</source>
        <translation>Der Eintrag wurde nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the file cannot be kept in %1 (%2).</source>
        <translation>die Datei kann nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>your own copy cannot be made in %1 (%2).</source>
        <translation>deine eigene Kopie kann nicht in %1 angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>StageWords</name>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relativ)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(Grad)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>StudentArrow</name>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.</source>
        <translation>Ein grauer gestrichelter Pfeil neben der roten Resultierenden: Betrag%1 bei%2 Grad%3.</translation>
    </message>
    <message>
        <source>, longer than the stage can show</source>
        <translation>, länger, als die Zeichnung zeigen kann</translation>
    </message>
    <message>
        <source>Your answer %1 %2</source>
        <translation>Deine Antwort %1 %2</translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ValueScale</name>
    <message>
        <source>Relative Value Scale</source>
        <translation>Relative Werteskala</translation>
    </message>
</context>
<context>
    <name>VectorTable</name>
    <message>
        <source>Vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(Farbe)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
</context>
<context>
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>Untertitel der Erzählung</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>Skalar:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>Ein Begriff, der zur Messung eines Betrags gehört.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>Vektor:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>Ein Begriff, der zur Messung von Betrag und Richtung gehört.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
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
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 ft Ost</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 m/s West</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 N abwärts</translation>
    </message>
</context>
<context>
    <name>quorvane::DirectionsScreen</name>
    <message>
        <source>1. Calculate or construct a graphic solution to the vector problem.</source>
        <translation>1. Berechne die Vektoraufgabe oder löse sie zeichnerisch.</translation>
    </message>
    <message>
        <source>2. Put the value of the resultant vector magnitude and the value of the resultant angle in the space provided to determine your ability to solve this problem.</source>
        <translation>2. Trage den Betrag der Resultierenden und ihren Winkel in die vorgesehenen Felder ein, um zu prüfen, wie gut du diese Aufgabe lösen kannst.</translation>
    </message>
    <message>
        <source>3. The system will provide the correct answers and measure your degree of accuracy.</source>
        <translation>3. Das Programm zeigt dir die richtigen Antworten und misst, wie genau du warst.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vektoren im Winkel</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>Allgemeine Vektormethode</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Durchrechnen</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Selbsttest: Vektoren unter einem Winkel</translation>
    </message>
    <message>
        <source>General Vector Method Self Test</source>
        <translation>Allgemeine Methode – Selbsttest</translation>
    </message>
    <message>
        <source>You must first input your answers.</source>
        <translation>Gib zuerst deine Antworten ein.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Weitere Programme unter:  </translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Dieses Programm wurde entworfen von %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Richte alle Fragen an:</translation>
    </message>
</context>
<context>
    <name>quorvane::LabDirectionsScreen</name>
    <message>
        <source>1. Drag a pink head to turn and stretch a vector. Drag a shaft to move the vectors. Hold Shift for fine steps. Tab selects a vector; the arrow keys turn it and change its length.</source>
        <translation>1. Ziehe eine rosa Spitze, um einen Vektor zu drehen und zu strecken. Ziehe einen Schaft, um die Vektoren zu verschieben. Halte die Umschalttaste für feine Schritte. Tab wählt einen Vektor aus; die Pfeiltasten drehen ihn und ändern seine Länge.</translation>
    </message>
    <message>
        <source>2. Head to tail draws the red resultant from the first tail to the last head. Parallelogram puts two tails together and closes the figure. Tails together shows no sum.</source>
        <translation>2. „Spitze an Fuß“ zeichnet die rote Resultierende vom ersten Fuß zur letzten Spitze. „Parallelogramm“ legt zwei Füße zusammen und schließt die Figur. „Füße zusammen“ zeigt keine Summe.</translation>
    </message>
    <message>
        <source>3. Type the selected vector&apos;s magnitude and direction, or its x and y, and press Enter. Tick Negative to subtract it.</source>
        <translation>3. Gib Betrag und Richtung des ausgewählten Vektors oder sein x und y ein und drücke die Eingabetaste. Kreuze „Negativ“ an, um ihn abzuziehen.</translation>
    </message>
    <message>
        <source>4. Challenge: Green is fixed. Change the other vectors until the red resultant meets the grey target. Reset starts again.</source>
        <translation>4. Herausforderung: Grün ist fest. Ändere die anderen Vektoren, bis die rote Resultierende das graue Ziel trifft. „Zurücksetzen“ beginnt von vorn.</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Anleitung zum Vektorlabor</translation>
    </message>
</context>
<context>
    <name>quorvane::LabValueBoxes</name>
    <message>
        <source>Type a number for x and for y.</source>
        <translation>Gib eine Zahl für x und eine für y ein.</translation>
    </message>
    <message>
        <source>Type a number for the magnitude and for the direction.</source>
        <translation>Gib eine Zahl für den Betrag und eine für die Richtung ein.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Diese Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>The magnitude must be from 0 to 20.</source>
        <translation>Der Betrag muss zwischen 0 und 20 liegen.</translation>
    </message>
    <message>
        <source>Type x and y</source>
        <translation>x und y eingeben</translation>
    </message>
    <message>
        <source>Negative (−)</source>
        <translation>Negativ (−)</translation>
    </message>
    <message>
        <source>Selected: %1 (fixed)</source>
        <translation>Gewählt: %1 (fest)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Gewählt: %1</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s name for a screen reader: the vector&apos;s colour, then the value it holds.</extracomment>
        <translation>%2 von %1</translation>
    </message>
</context>
<context>
    <name>quorvane::LinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt, bis das Programm beendet wird.</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Mehrere Vektoren im Winkel</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Mehrere Vektoren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>Daten aufzeichnen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Durchrechnen</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>Letzter Versuch 2</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsTest</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Selbsttest: Mehrere Vektoren unter Winkeln</translation>
    </message>
    <message>
        <source>Multiple Vector - Self Test</source>
        <translation>Mehrere Vektoren – Selbsttest</translation>
    </message>
    <message>
        <source>You must first input your answer.</source>
        <translation>Gib zuerst deine Antwort ein.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>Die Zahlengerade</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Zufällige Zahlen mit Vorzeichen</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionLesson</name>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vektoren in entgegengesetzter Richtung</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>Vektoren in entgegengesetzter Richtung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionTest</name>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Selbsttest: Vektoren in entgegengesetzter Richtung</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions Self Test</source>
        <translation>Vektoren in entgegengesetzter Richtung – Selbsttest</translation>
    </message>
    <message>
        <source>You must input your answer first.</source>
        <translation>Gib zuerst deine Antwort ein.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vektoren im Winkel</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Parallelogrammmethode</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Durchrechnen</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Selbsttest: Vektoren unter einem Winkel</translation>
    </message>
    <message>
        <source>Parallelogram Method Self Test</source>
        <translation>Parallelogrammmethode – Selbsttest</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Gib zuerst deine Antworten ein</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Lösungsweg</translation>
    </message>
</context>
<context>
    <name>quorvane::ResultsWindow</name>
    <message>
        <source>%1 at %2</source>
        <comment>a vector in the table of attempts: magnitude at direction</comment>
        <translation>%1 unter %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Vectors given</source>
        <translation>Gegebene Vektoren</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Magnitude
error %</source>
        <translation>Betrag
Fehler in %</translation>
    </message>
    <message>
        <source>Direction
error %</source>
        <translation>Richtung
Fehler in %</translation>
    </message>
    <message>
        <source>Likely mistake</source>
        <translation>Wahrscheinlicher Fehler</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Meine Ergebnisse</translation>
    </message>
    <message>
        <source>Results of each self test</source>
        <translation>Ergebnisse jedes Selbsttests</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Letzter Versuch</translation>
    </message>
    <message>
        <source>Median magnitude
error % (last five)</source>
        <translation>Median Fehler Betrag
in % (letzte fünf)</translation>
    </message>
    <message>
        <source>Median direction
error % (last five)</source>
        <translation>Median Fehler Richtung
in % (letzte fünf)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Writes every recorded check to a CSV file for a spreadsheet</source>
        <translation>Schreibt jede gespeicherte Prüfung in eine CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Clear results…</source>
        <translation>Ergebnisse löschen…</translation>
    </message>
    <message>
        <source>Removes every recorded check, after asking</source>
        <translation>Entfernt nach einer Rückfrage jede gespeicherte Prüfung</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1 now.</source>
        <translation>Deine Ergebnisse können jetzt nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Your results are read from %1, which may only be read: new checks cannot be kept there.</source>
        <translation>Deine Ergebnisse werden aus %1 gelesen, das nur gelesen werden darf: Neue Prüfungen können dort nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Your results are kept in %1</source>
        <translation>Deine Ergebnisse werden in %1 gespeichert</translation>
    </message>
    <message>
        <source>Attempts of %1, newest first</source>
        <translation>Versuche von %1, neueste zuerst</translation>
    </message>
    <message>
        <source>You have no results yet.

Each time you press Check Answer in a self test (the Self Test menu), the check is kept here: your answer, its errors and the likely mistake, so that you can see how you improve.</source>
        <translation>Du hast noch keine Ergebnisse.

Jedes Mal, wenn du in einem Selbsttest (Menü „Selbsttest“) auf „Antwort prüfen“ drückst, wird die Prüfung hier gespeichert: deine Antwort, ihre prozentualen Fehler und der wahrscheinliche Fehler, damit du siehst, wie du besser wirst.</translation>
    </message>
    <message>
        <source>No attempts at %1 yet.

Each time you press Check Answer in %1, the check is kept here.</source>
        <translation>Noch keine Versuche bei %1.

Jedes Mal, wenn du in %1 auf „Antwort prüfen“ drückst, wird die Prüfung hier gespeichert.</translation>
    </message>
    <message>
        <source>Exporting your results to
%1</source>
        <translation>Deine Ergebnisse werden exportiert nach
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Your results could not be written to
%1

%2</source>
        <translation>Deine Ergebnisse konnten nicht geschrieben werden nach
%1

%2</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to
%1</source>
        <translation>Der Export wurde abgebrochen: Nichts wurde geschrieben nach
%1</translation>
    </message>
    <message>
        <source>Your results were exported to %1: 1 row, one for each check, below a row of headings.

In the folder %2</source>
        <translation>Deine Ergebnisse wurden nach %1 exportiert: 1 Zeile, eine je Prüfung, unter einer Zeile mit Überschriften.

Im Ordner %2</translation>
    </message>
    <message>
        <source>Your results were exported to %1: %2 rows, one for each check, below a row of headings.

In the folder %3</source>
        <translation>Deine Ergebnisse wurden nach %1 exportiert: %2 Zeilen, eine je Prüfung, unter einer Zeile mit Überschriften.

Im Ordner %3</translation>
    </message>
    <message>
        <source>Clear your results? All 1 recorded check will be removed from
%1

This cannot be undone.</source>
        <translation>Deine Ergebnisse löschen? Die 1 gespeicherte Prüfung wird entfernt aus
%1

Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear your results? All %1 recorded checks will be removed from
%2

This cannot be undone.</source>
        <translation>Deine Ergebnisse löschen? Alle %1 gespeicherten Prüfungen werden entfernt aus
%2

Das kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionLesson</name>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vektoren in gleicher Richtung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionTest</name>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Selbsttest: Vektoren in gleicher Richtung</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction - Self Test</source>
        <translation>Vektoren in gleicher Richtung – Selbsttest</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Gib zuerst deine Antworten ein</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relativ)</translation>
    </message>
</context>
<context>
    <name>quorvane::SelfTestWindow</name>
    <message>
        <source>New Problem</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Antwort prüfen</translation>
    </message>
</context>
<context>
    <name>quorvane::StageTextBox</name>
    <message>
        <source>Takes up to %1 characters</source>
        <translation>Nimmt bis zu %1 Zeichen auf</translation>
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
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>quorvane::StartUp</name>
    <message>
        <source>

The acceptance could not be saved; the terms will be shown again next time.</source>
        <translation>

Die Zustimmung konnte nicht gespeichert werden; die Bedingungen werden beim nächsten Mal wieder gezeigt.</translation>
    </message>
</context>
<context>
    <name>quorvane::TermsWindow</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Software-Lizenzvertrag</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Du musst den Lizenzvertrag lesen, um fortzufahren.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>Ich akzeptiere die Lizenz.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Ich akzeptiere die Lizenz nicht.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorHandle</name>
    <message>
        <source>%1 vector</source>
        <comment>a screen reader&apos;s name for the vector of that colour</comment>
        <translation>Vektor %1</translation>
    </message>
    <message>
        <source>%1 vector, magnitude %2, direction %3 degrees</source>
        <translation>Vektor %1, Betrag %2, Richtung %3 Grad</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorLab</name>
    <message>
        <source>Try: drag Green&apos;s pink head to turn and stretch it.</source>
        <translation>Tipp: Ziehe die rosa Spitze von Grün, um ihn zu drehen und zu strecken.</translation>
    </message>
    <message>
        <source>Try: drag a shaft to move the vectors. Hold Shift for fine steps.</source>
        <translation>Tipp: Ziehe einen Schaft, um die Vektoren zu verschieben. Umschalt: feine Schritte.</translation>
    </message>
    <message>
        <source>Try: press Add vector, and watch the red resultant.</source>
        <translation>Tipp: Drücke „Neuer Vektor“ und beobachte die rote Resultierende.</translation>
    </message>
    <message>
        <source>Try: choose Parallelogram or Tails together on the right.</source>
        <translation>Tipp: Wähle rechts „Parallelogramm“ oder „Füße zusammen“.</translation>
    </message>
    <message>
        <source>Try: type a magnitude and a direction, then press Enter.</source>
        <translation>Tipp: Gib einen Betrag und eine Richtung ein und drücke dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>Try: tick Negative to subtract the selected vector.</source>
        <translation>Tipp: Kreuze „Negativ“ an, um den gewählten Vektor abzuziehen.</translation>
    </message>
    <message>
        <source>Try: press Challenge and reach the target.</source>
        <translation>Tipp: Drücke „Zielaufgabe“ und erreiche das Ziel.</translation>
    </message>
    <message>
        <source>Press Reset to start again.</source>
        <translation>Drücke „Neustart“, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Vektorlabor</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Target %1 at %2</source>
        <comment>the challenge&apos;s target: magnitude at direction</comment>
        <translation>Ziel %1 unter %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Add vector</source>
        <translation>Neuer Vektor</translation>
    </message>
    <message>
        <source>Remove vector</source>
        <translation>Vektor entfernen</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Zielaufgabe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>No room for another vector here: shorten or move the vectors first.</source>
        <translation>Hier ist kein Platz für einen weiteren Vektor: Verkürze oder verschiebe zuerst die Vektoren.</translation>
    </message>
    <message>
        <source>Head to tail</source>
        <translation>Spitze an Fuß</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Tails together, no sum</source>
        <translation>Füße zusammen, ohne Summe</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Tipps zeigen</translation>
    </message>
    <message>
        <source>%1 is fixed in this round.</source>
        <translation>%1 bleibt in dieser Runde fest.</translation>
    </message>
    <message>
        <source>That would take a vector off the stage.</source>
        <translation>Damit läge ein Vektor außerhalb der Zeichenfläche.</translation>
    </message>
    <message>
        <source>%1 is now magnitude %2, direction %3 degrees.</source>
        <translation>%1 hat jetzt den Betrag %2 und die Richtung %3 Grad.</translation>
    </message>
    <message>
        <source>%1 is subtracted: %2 is drawn.</source>
        <translation>%1 wird abgezogen: %2 ist gezeichnet.</translation>
    </message>
    <message>
        <source>%1 is added again.</source>
        <translation>%1 wird wieder addiert.</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Nächstes Ziel</translation>
    </message>
    <message>
        <source>Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, direction %4 degrees.</source>
        <translation>Zielaufgabe: %1 bleibt fest. Erzeuge mit %2 Vektoren eine Resultierende mit Betrag %3 und Richtung %4 Grad.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.</source>
        <translation>Geschafft! Die Resultierende hat den Betrag %1 und die Richtung %2 Grad, mit 1 Zug.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.</source>
        <translation>Geschafft! Die Resultierende hat den Betrag %1 und die Richtung %2 Grad, mit %3 Zügen.</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>Eigenschaften von Vektoren</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>Lage und Bewegung von Vektoren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeScreen</name>
    <message>
        <source>Logo: two vectors added head to tail</source>
        <translation>Logo: zwei Vektoren, Spitze an Fuß addiert</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <translation>%1 Software</translation>
    </message>
</context>
</TS>
