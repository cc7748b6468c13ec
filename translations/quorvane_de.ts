<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Schreibe das Dezimaltrennzeichen als „%1“, wie in %2.</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>Die Sprache konnte nicht gespeichert werden; sie gilt, bis das Programm beendet wird.</translation>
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
</TS>
