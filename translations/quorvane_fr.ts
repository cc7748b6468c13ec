<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>Cas simples</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>Formant un angle</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>Droite graduée</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>Scalaires</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>Même sens</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>Sens opposé</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Méthode du parallélogramme</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>Méthode générale</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Plusieurs vecteurs</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratoire de vecteurs</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>Autoévaluation : même sens</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>Autoévaluation : sens opposé</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>Autoévaluation : méthode du parallélogramme</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>Autoévaluation : méthode générale</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mes résultats</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Écris le séparateur décimal sous la forme « %1 », comme dans %2.</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>La langue n’a pas pu être enregistrée ; elle reste en vigueur jusqu’à la fermeture du programme.</translation>
    </message>
</context>
</TS>
