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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt, bis das Programm beendet wird.</translation>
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
</TS>
