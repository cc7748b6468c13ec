<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Schreibe das Dezimaltrennzeichen als „%1“, wie in %2.</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt, bis das Programm beendet wird.</translation>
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
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Anleitung</translation>
    </message>
</context>
</TS>
