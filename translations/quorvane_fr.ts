<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DataFileError</name>
    <message>
        <source>more than %1 angles.</source>
        <translation>plus de %1 angles.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>l’élément %1 est vide.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) is not a number.</source>
        <translation>l’élément %1 (« %2 ») n’est pas un nombre.</translation>
    </message>
    <message>
        <source>the file holds no angles.</source>
        <translation>le fichier ne contient aucun angle.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 dans %2 : %3</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>le fichier est introuvable.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2).</source>
        <translation>le fichier est trop volumineux (%1 octets ; au plus %2).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes).</source>
        <translation>le fichier est trop volumineux (au plus %1 octets).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>le fichier ne peut pas être écrit (%1).</translation>
    </message>
    <message>
        <source>line %1 has %2 %3; a problem needs %4.</source>
        <translation>la ligne %1 contient %2 %3 ; un problème en demande %4.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>nombres</translation>
    </message>
    <message>
        <source>line %1, value %2 (&quot;%3&quot;) is not a number.</source>
        <translation>ligne %1, valeur %2 (« %3 ») : ce n’est pas un nombre.</translation>
    </message>
    <message>
        <source>line %1, value %2 (%3) is out of range (-%4 to %4).</source>
        <translation>ligne %1, valeur %2 (%3) : hors limites (de -%4 à %4).</translation>
    </message>
    <message>
        <source>the file holds no problems.</source>
        <translation>le fichier ne contient aucun problème.</translation>
    </message>
    <message>
        <source>there is no problem %1; the file holds %2.</source>
        <translation>il n’y a pas de problème %1 ; le fichier en contient %2.</translation>
    </message>
    <message>
        <source>the problem was not recorded; %1</source>
        <translation>le problème n’a pas été enregistré ; %1</translation>
    </message>
    <message>
        <source>the problem was not recorded; the file would be too large (at most %1 bytes).</source>
        <translation>le problème n’a pas été enregistré ; le fichier serait trop volumineux (au plus %1 octets).</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Correct.</source>
        <translation>Correct.</translation>
    </message>
    <message>
        <source>Your direction is 180° from the right one: a calculator&apos;s arctangent gives that when the horizontal sum is negative, and then the resultant points left.</source>
        <translation>Ta direction est à 180° de la bonne : l’arc tangente de la calculatrice donne cela quand la somme horizontale est négative, et la résultante pointe alors vers la gauche.</translation>
    </message>
    <message>
        <source>Your direction is the supplement of the right one: check which side of the vertical the resultant points to.</source>
        <translation>Ta direction est le supplément de la bonne : vérifie de quel côté de la verticale pointe la résultante.</translation>
    </message>
    <message>
        <source>You added the magnitudes; for opposite directions take their difference.</source>
        <translation>Tu as additionné les normes ; pour des sens opposés, prends leur différence.</translation>
    </message>
    <message>
        <source>You subtracted the magnitudes; for the same direction add them.</source>
        <translation>Tu as soustrait les normes ; pour un même sens, additionne-les.</translation>
    </message>
    <message>
        <source>%1 is only the sum of the lengths; at an angle the resultant is shorter.</source>
        <translation>%1 n’est que la somme des longueurs ; avec un angle, la résultante est plus courte.</translation>
    </message>
    <message>
        <source>Your direction looks like radians; the answer is in degrees.</source>
        <translation>Ta direction semble être en radians ; la réponse est en degrés.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % short of Red&apos;s.</source>
        <translation>Ta norme est inférieure de %1 % à celle de Rouge.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % over Red&apos;s.</source>
        <translation>Ta norme est supérieure de %1 % à celle de Rouge.</translation>
    </message>
    <message>
        <source>Your direction is %1° counter-clockwise of Red&apos;s.</source>
        <translation>Ta direction est décalée de %1° dans le sens antihoraire par rapport à celle de Rouge.</translation>
    </message>
    <message>
        <source>Your direction is %1° clockwise of Red&apos;s.</source>
        <translation>Ta direction est décalée de %1° dans le sens horaire par rapport à celle de Rouge.</translation>
    </message>
    <message>
        <source>%1° points the same way as %2°, but this test grades the angle as typed: enter %2.</source>
        <translation>%1° pointe dans la même direction que %2°, mais cette autoévaluation note l’angle tel qu’il est saisi : saisis %2.</translation>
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
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>Sous-titres de la narration</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoévaluation : vecteurs formant un angle</translation>
    </message>
    <message>
        <source>General Vector Method Self Test</source>
        <translation>Méthode générale – Autoévaluation</translation>
    </message>
    <message>
        <source>You must first input your answers.</source>
        <translation>Tu dois d’abord saisir tes réponses.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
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
    <name>quorvane::MultipleVectorsTest</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Autoévaluation : plusieurs vecteurs formant des angles</translation>
    </message>
    <message>
        <source>Multiple Vector - Self Test</source>
        <translation>Plusieurs vecteurs – Autoévaluation</translation>
    </message>
    <message>
        <source>You must first input your answer.</source>
        <translation>Tu dois d’abord saisir ta réponse.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionTest</name>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoévaluation : vecteurs de sens opposés</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions Self Test</source>
        <translation>Vecteurs de sens opposés – Autoévaluation</translation>
    </message>
    <message>
        <source>You must input your answer first.</source>
        <translation>Tu dois d’abord saisir ta réponse.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoévaluation : vecteurs formant un angle</translation>
    </message>
    <message>
        <source>Parallelogram Method Self Test</source>
        <translation>Méthode du parallélogramme – Autoévaluation</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Tu dois d’abord saisir tes réponses</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionTest</name>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoévaluation : vecteurs de même sens</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction - Self Test</source>
        <translation>Vecteurs de même sens – Autoévaluation</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>Tu dois d’abord saisir tes réponses</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(relative)</translation>
    </message>
</context>
<context>
    <name>quorvane::SelfTestWindow</name>
    <message>
        <source>New Problem</source>
        <translation>Nouveau problème</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>Vérifier la réponse</translation>
    </message>
</context>
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Consignes</translation>
    </message>
</context>
</TS>
