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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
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
