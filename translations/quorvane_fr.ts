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
    <name>MultipleVectorsScene</name>
    <message>
        <source>Kept for recording</source>
        <translation>Conservé pour l’enregistrement</translation>
    </message>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 depuis le bleu</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vecteur</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(couleur)</translation>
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
    <name>StageWords</name>
    <message>
        <source>Magnitude</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relative)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(degrés)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>Scalaire :</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>Terme associé à la mesure d’une norme.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>Vecteur :</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>Terme associé à la mesure de la norme et de la direction.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples :</translation>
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
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vecteur vitesse</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 ft est</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 m/s ouest</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 N vers le bas</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vecteurs formant un angle</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>Méthode générale des vecteurs</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Résoudre</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>La langue n’a pas pu être enregistrée ; elle reste en vigueur jusqu’à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Plusieurs vecteurs formant des angles</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>Plusieurs vecteurs</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>Essai final 2</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>La droite graduée</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Nombres relatifs au hasard</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionLesson</name>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vecteurs de sens opposé</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>Vecteurs de sens opposé</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vecteurs formant un angle</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>Méthode du parallélogramme</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Résoudre</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionLesson</name>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vecteurs de même sens</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>Propriétés des vecteurs</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>Positions et déplacements des vecteurs</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sans son</translation>
    </message>
</context>
</TS>
