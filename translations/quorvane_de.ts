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
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Schreibe das Dezimaltrennzeichen als „%1“, wie in %2.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt, bis das Programm beendet wird.</translation>
    </message>
</context>
</TS>
