<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnswerTable</name>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% erreur</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>Résultante</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Your resultant magnitude</source>
        <translation>Norme de ta résultante</translation>
    </message>
    <message>
        <source>Your resultant angle in degrees</source>
        <translation>Angle de ta résultante en degrés</translation>
    </message>
    <message>
        <source>Correct resultant magnitude</source>
        <translation>Norme correcte de la résultante</translation>
    </message>
    <message>
        <source>Correct resultant angle in degrees</source>
        <translation>Angle correct de la résultante en degrés</translation>
    </message>
    <message>
        <source>Percent error of your magnitude</source>
        <translation>Erreur en pourcentage de ta norme</translation>
    </message>
    <message>
        <source>Percent error of your angle</source>
        <translation>Erreur en pourcentage de ton angle</translation>
    </message>
    <message>
        <source>Feedback on your answer</source>
        <translation>Commentaire sur ta réponse</translation>
    </message>
</context>
<context>
    <name>ComponentTable</name>
    <message>
        <source>Components</source>
        <translation>Composantes</translation>
    </message>
    <message>
        <source>%1: x %2, y %3</source>
        <translation>%1 : x %2, y %3</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vecteur</translation>
    </message>
</context>
<context>
    <name>ComponentsView</name>
    <message>
        <source>Show components</source>
        <translation>Afficher les composantes</translation>
    </message>
    <message>
        <source>Draws each vector&apos;s x and y components after the solution, with a table of their values</source>
        <translation>Trace la composante x et la composante y de chaque vecteur après la solution, avec un tableau de leurs valeurs</translation>
    </message>
</context>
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
    <name>StudentArrow</name>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.</source>
        <translation>Une flèche grise en pointillés à côté de la résultante rouge : norme%1 à%2 degrés%3.</translation>
    </message>
    <message>
        <source>, longer than the stage can show</source>
        <translation>, plus longue que ce que le dessin peut montrer</translation>
    </message>
    <message>
        <source>Your answer %1 %2</source>
        <translation>Ta réponse %1 %2</translation>
    </message>
</context>
<context>
    <name>ValueScale</name>
    <message>
        <source>Relative Value Scale</source>
        <translation>Échelle des valeurs relatives</translation>
    </message>
</context>
<context>
    <name>VectorTable</name>
    <message>
        <source>Vector</source>
        <translation>Vecteur</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(Couleur)</translation>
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
        <source>Red</source>
        <translation>Rouge</translation>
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
    <name>quorvane::StageTextBox</name>
    <message>
        <source>Takes up to %1 characters</source>
        <translation>Accepte jusqu&apos;à %1 caractères</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
