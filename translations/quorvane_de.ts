<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>MultipleVectorsScene</name>
    <message>
        <source>Kept for recording</source>
        <translation>Für die Aufzeichnung behalten</translation>
    </message>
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Schreibe das Dezimaltrennzeichen als „%1“, wie in %2.</translation>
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
        <source>Random Signed Numbers</source>
        <translation>Zufällige Zahlen mit Vorzeichen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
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
</TS>
