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
        <translation>l’élément %1 («&#xa0;%2&#xa0;») n’est pas un nombre.</translation>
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
        <translation>ligne %1, valeur %2 («&#xa0;%3&#xa0;») : ce n’est pas un nombre.</translation>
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
    <name>ErrorChart</name>
    <message>
        <source>Attempt</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>magnitude %1, direction %2</source>
        <translation>norme %1, direction %2</translation>
    </message>
    <message>
        <source>%1: absolute percent error over the attempts</source>
        <translation>%1 : erreur en pourcentage absolue au fil des essais</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Magnitude, median of the last five</source>
        <translation>Norme, médiane des cinq derniers</translation>
    </message>
    <message>
        <source>Direction, median of the last five</source>
        <translation>Direction, médiane des cinq derniers</translation>
    </message>
    <message>
        <source>attempt %1: %2</source>
        <translation>essai %1 : %2</translation>
    </message>
    <message>
        <source>|% error|</source>
        <translation>|erreur %|</translation>
    </message>
    <message>
        <source>Chart of the absolute percent errors of %1</source>
        <translation>Graphique des erreurs en pourcentage absolues de %1</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Pas encore d&apos;essai.</translation>
    </message>
    <message>
        <source>Attempts %1 to %2. %3.</source>
        <translation>Essais %1 à %2. %3.</translation>
    </message>
    <message>
        <source> Median of the last five: %1 at attempt %2</source>
        <translation> Médiane des cinq derniers : %1 à l&apos;essai %2</translation>
    </message>
    <message>
        <source>, %1 at attempt %2</source>
        <translation>, %1 à l&apos;essai %2</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file name cannot hold quotation marks (&quot;). Please type the name without them.</source>
        <translation>Le nom du fichier ne peut pas contenir de guillemets (&quot;). Tape le nom sans eux.</translation>
    </message>
</context>
<context>
    <name>LabFigure</name>
    <message>
        <source>Green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>jaune</translation>
    </message>
</context>
<context>
    <name>LabTable</name>
    <message>
        <source>%1: magnitude %2, direction %3 degrees</source>
        <translation>%1 : norme %2, direction %3 degrés</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>Vecteurs</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>Vecteur</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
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
    <message>
        <source>Help 1 -- General Information</source>
        <translation>Aide 1 -- Informations générales</translation>
    </message>
    <message>
        <source>The Number Line</source>
        <translation>La droite graduée</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Vector Properties</source>
        <translation>Propriétés des vecteurs</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>Vecteurs de même sens</translation>
    </message>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>Vecteurs de sens opposé</translation>
    </message>
    <message>
        <source>Vectors at An Angle</source>
        <translation>Vecteurs formant un angle</translation>
    </message>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>Plusieurs vecteurs formant des angles</translation>
    </message>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>Autoévaluation : vecteurs de même sens</translation>
    </message>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>Autoévaluation : vecteurs de sens opposé</translation>
    </message>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>Autoévaluation : vecteurs formant un angle</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Consignes du laboratoire de vecteurs</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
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
    <message>
        <source>Kept for recording</source>
        <translation>Conservé pour l’enregistrement</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>the clip %1 is missing from %2.</source>
        <translation>le clip %1 manque dans %2.</translation>
    </message>
    <message>
        <source>Narration is off: %1</source>
        <translation>La narration est désactivée : %1</translation>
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
        <translation>Écris le séparateur décimal sous la forme « %1 », comme dans %2.</translation>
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
        <translation>pas de module audio, %1</translation>
    </message>
    <message>
        <source>Your results cannot be kept or shown: %1</source>
        <translation>Tes résultats ne peuvent être ni enregistrés ni affichés : %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>others may change %1</source>
        <translation>d&apos;autres peuvent modifier %1</translation>
    </message>
    <message>
        <source>the module %1 was not loaded (%2).</source>
        <translation>le module %1 n&apos;a pas été chargé (%2).</translation>
    </message>
    <message>
        <source>the module %1 could not be loaded (%2).</source>
        <translation>le module %1 n&apos;a pas pu être chargé (%2).</translation>
    </message>
    <message>
        <source>the file %1 is not Quorvane&apos;s %2 module.</source>
        <translation>le fichier %1 n&apos;est pas le module « %2 » de Quorvane.</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <source>results</source>
        <translation>résultats</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>The results could not be read.</source>
        <translation>Les résultats n&apos;ont pas pu être lus.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The file may only be read: the checks already in it are shown, but new checks cannot be kept.</source>
        <translation>Le fichier est en lecture seule : les vérifications qu&apos;il contient sont affichées, mais les nouvelles ne peuvent pas être conservées.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in the file
%1

%2

The self tests go on as before. Their checks are written to the file later if it can be written again before the program ends.</source>
        <translation>Tes résultats ne peuvent pas être conservés dans le fichier
%1

%2

Les autoévaluations continuent comme avant. Leurs vérifications seront écrites dans le fichier plus tard s&apos;il redevient accessible en écriture avant la fin du programme.</translation>
    </message>
    <message>
        <source>A folder of that name is in its place.</source>
        <translation>Un dossier de ce nom se trouve à sa place.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>Son dossier ne peut pas être créé.</translation>
    </message>
    <message>
        <source>This computer has no SQLite driver for Qt.</source>
        <translation>Cet ordinateur n&apos;a pas de pilote SQLite pour Qt.</translation>
    </message>
    <message>
        <source>It was written by a newer version of this program (results version %1; this one reads version %2), so it is left as it is.</source>
        <translation>Il a été écrit par une version plus récente de ce programme (version des résultats %1 ; celle-ci lit la version %2) : il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>It is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation>Il est endommagé et ne peut pas être mis de côté : il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The results file
%1
was damaged. It has been kept as
%2
and a new results file has been started.</source>
        <translation>Le fichier des résultats
%1
était endommagé. Il a été conservé sous le nom
%2
et un nouveau fichier des résultats a été commencé.</translation>
    </message>
    <message>
        <source>The record was not written.</source>
        <translation>L&apos;enregistrement n&apos;a pas été écrit.</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the file cannot be kept in %1 (%2).</source>
        <translation>le fichier ne peut pas être conservé dans %1 (%2).</translation>
    </message>
    <message>
        <source>your own copy cannot be made in %1 (%2).</source>
        <translation>ta propre copie ne peut pas être créée dans %1 (%2).</translation>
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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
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
    <name>quorvane::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Infos &amp;système...</translation>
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
    <name>quorvane::DirectionsScreen</name>
    <message>
        <source>1. Calculate or construct a graphic solution to the vector problem.</source>
        <translation>1. Calcule ou construis une solution graphique du problème de vecteurs.</translation>
    </message>
    <message>
        <source>2. Put the value of the resultant vector magnitude and the value of the resultant angle in the space provided to determine your ability to solve this problem.</source>
        <translation>2. Inscris la norme de la résultante et la valeur de son angle dans les cases prévues pour évaluer ta capacité à résoudre ce problème.</translation>
    </message>
    <message>
        <source>3. The system will provide the correct answers and measure your degree of accuracy.</source>
        <translation>3. Le système te donnera les bonnes réponses et mesurera ton degré de précision.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Consignes</translation>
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
    <name>quorvane::HelpScreen</name>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. Autres logiciels sur :  </translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. Ce programme a été conçu par %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. Adresse toutes tes questions à :</translation>
    </message>
</context>
<context>
    <name>quorvane::LabDirectionsScreen</name>
    <message>
        <source>1. Drag a pink head to turn and stretch a vector. Drag a shaft to move the vectors. Hold Shift for fine steps. Tab selects a vector; the arrow keys turn it and change its length.</source>
        <translation>1. Fais glisser une pointe rose pour tourner et étirer un vecteur. Fais glisser une tige pour déplacer les vecteurs. Maintiens Maj pour des pas fins. Tab sélectionne un vecteur ; les flèches du clavier le tournent et changent sa longueur.</translation>
    </message>
    <message>
        <source>2. Head to tail draws the red resultant from the first tail to the last head. Parallelogram puts two tails together and closes the figure. Tails together shows no sum.</source>
        <translation>2. « Bout à bout » trace la résultante rouge de la première origine à la dernière pointe. « Parallélogramme » réunit deux origines et ferme la figure. « Origines communes » n&apos;affiche aucune somme.</translation>
    </message>
    <message>
        <source>3. Type the selected vector&apos;s magnitude and direction, or its x and y, and press Enter. Tick Negative to subtract it.</source>
        <translation>3. Tape la norme et la direction du vecteur sélectionné, ou son x et son y, puis appuie sur Entrée. Coche « Négatif » pour le soustraire.</translation>
    </message>
    <message>
        <source>4. Challenge: Green is fixed. Change the other vectors until the red resultant meets the grey target. Reset starts again.</source>
        <translation>4. Défi : le vert est fixe. Modifie les autres vecteurs jusqu&apos;à ce que la résultante rouge atteigne la cible grise. « Réinitialiser » recommence.</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>Consignes du laboratoire de vecteurs</translation>
    </message>
</context>
<context>
    <name>quorvane::LabValueBoxes</name>
    <message>
        <source>Type a number for x and for y.</source>
        <translation>Tape un nombre pour x et un pour y.</translation>
    </message>
    <message>
        <source>Type a number for the magnitude and for the direction.</source>
        <translation>Tape un nombre pour la norme et un pour la direction.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>Ce nombre est trop grand.</translation>
    </message>
    <message>
        <source>The magnitude must be from 0 to 20.</source>
        <translation>La norme doit être comprise entre 0 et 20.</translation>
    </message>
    <message>
        <source>Type x and y</source>
        <translation>Saisir x et y</translation>
    </message>
    <message>
        <source>Negative (−)</source>
        <translation>Négatif (−)</translation>
    </message>
    <message>
        <source>Selected: %1 (fixed)</source>
        <translation>Choisi : %1 (fixe)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Choisi : %1</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s name for a screen reader: the vector&apos;s colour, then the value it holds.</extracomment>
        <translation>%2 du vecteur %1</translation>
    </message>
</context>
<context>
    <name>quorvane::LinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>Ouvre %1 dans le navigateur web</translation>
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
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>Nombres relatifs au hasard</translation>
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
    <name>quorvane::ResultsWindow</name>
    <message>
        <source>%1 at %2</source>
        <comment>a vector in the table of attempts: magnitude at direction</comment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Vectors given</source>
        <translation>Vecteurs donnés</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Saisi</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Magnitude
error %</source>
        <translation>Erreur de
norme %</translation>
    </message>
    <message>
        <source>Direction
error %</source>
        <translation>Erreur de
direction %</translation>
    </message>
    <message>
        <source>Likely mistake</source>
        <translation>Erreur probable</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>Mes résultats</translation>
    </message>
    <message>
        <source>Results of each self test</source>
        <translation>Résultats de chaque autoévaluation</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>Autoévaluation</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>Dernier essai</translation>
    </message>
    <message>
        <source>Median magnitude
error % (last five)</source>
        <translation>Médiane erreur de
norme % (cinq derniers)</translation>
    </message>
    <message>
        <source>Median direction
error % (last five)</source>
        <translation>Médiane erreur de
direction % (cinq derniers)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Writes every recorded check to a CSV file for a spreadsheet</source>
        <translation>Écrit chaque vérification enregistrée dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>Clear results…</source>
        <translation>Effacer les résultats…</translation>
    </message>
    <message>
        <source>Removes every recorded check, after asking</source>
        <translation>Supprime toutes les vérifications enregistrées, après confirmation</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1 now.</source>
        <translation>Tes résultats ne peuvent pas être conservés dans %1 pour le moment.</translation>
    </message>
    <message>
        <source>Your results are read from %1, which may only be read: new checks cannot be kept there.</source>
        <translation>Tes résultats sont lus dans %1, qui est en lecture seule : les nouvelles vérifications ne peuvent pas y être conservées.</translation>
    </message>
    <message>
        <source>Your results are kept in %1</source>
        <translation>Tes résultats sont conservés dans %1</translation>
    </message>
    <message>
        <source>Attempts of %1, newest first</source>
        <translation>Essais de %1, le plus récent d&apos;abord</translation>
    </message>
    <message>
        <source>You have no results yet.

Each time you press Check Answer in a self test (the Self Test menu), the check is kept here: your answer, its errors and the likely mistake, so that you can see how you improve.</source>
        <translation>Tu n&apos;as pas encore de résultats.

Chaque fois que tu appuies sur « Vérifier la réponse » dans une autoévaluation (menu « Autoévaluation »), la vérification est conservée ici : ta réponse, ses erreurs et l&apos;erreur probable, pour que tu voies tes progrès.</translation>
    </message>
    <message>
        <source>No attempts at %1 yet.

Each time you press Check Answer in %1, the check is kept here.</source>
        <translation>Pas encore d&apos;essai pour %1.

Chaque fois que tu appuies sur « Vérifier la réponse » dans %1, la vérification est conservée ici.</translation>
    </message>
    <message>
        <source>Exporting your results to
%1</source>
        <translation>Exportation de tes résultats vers
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>Your results could not be written to
%1

%2</source>
        <translation>Tes résultats n&apos;ont pas pu être écrits dans
%1

%2</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to
%1</source>
        <translation>L&apos;exportation a été arrêtée : rien n&apos;a été écrit dans
%1</translation>
    </message>
    <message>
        <source>Your results were exported to %1: 1 row, one for each check, below a row of headings.

In the folder %2</source>
        <translation>Tes résultats ont été exportés dans %1 : 1 ligne, une par vérification, sous une ligne d&apos;en-têtes.

Dans le dossier %2</translation>
    </message>
    <message>
        <source>Your results were exported to %1: %2 rows, one for each check, below a row of headings.

In the folder %3</source>
        <translation>Tes résultats ont été exportés dans %1 : %2 lignes, une par vérification, sous une ligne d&apos;en-têtes.

Dans le dossier %3</translation>
    </message>
    <message>
        <source>Clear your results? All 1 recorded check will be removed from
%1

This cannot be undone.</source>
        <translation>Effacer tes résultats ? La seule vérification enregistrée sera supprimée de
%1

Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Clear your results? All %1 recorded checks will be removed from
%2

This cannot be undone.</source>
        <translation>Effacer tes résultats ? Les %1 vérifications enregistrées seront supprimées de
%2

Cela ne peut pas être annulé.</translation>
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
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>Consignes</translation>
    </message>
</context>
<context>
    <name>quorvane::StartUp</name>
    <message>
        <source>

The acceptance could not be saved; the terms will be shown again next time.</source>
        <translation>

L&apos;acceptation n&apos;a pas pu être enregistrée ; les conditions seront de nouveau affichées la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>quorvane::TermsWindow</name>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>Tu dois lire le contrat de licence pour continuer.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>J&apos;accepte la licence.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>Je n&apos;accepte pas la licence.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorHandle</name>
    <message>
        <source>%1 vector</source>
        <comment>a screen reader&apos;s name for the vector of that colour</comment>
        <translation>Vecteur %1</translation>
    </message>
    <message>
        <source>%1 vector, magnitude %2, direction %3 degrees</source>
        <translation>Vecteur %1, norme %2, direction %3 degrés</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorLab</name>
    <message>
        <source>Try: drag Green&apos;s pink head to turn and stretch it.</source>
        <translation>Essaie : tire la pointe rose du vert pour le tourner et l&apos;étirer.</translation>
    </message>
    <message>
        <source>Try: drag a shaft to move the vectors. Hold Shift for fine steps.</source>
        <translation>Essaie : glisse un corps pour déplacer les vecteurs. Maj : pas fins.</translation>
    </message>
    <message>
        <source>Try: press Add vector, and watch the red resultant.</source>
        <translation>Essaie : appuie sur « Nouveau vecteur » et observe la résultante rouge.</translation>
    </message>
    <message>
        <source>Try: choose Parallelogram or Tails together on the right.</source>
        <translation>Essaie : choisis « Parallélogramme » ou « Origines communes » à droite.</translation>
    </message>
    <message>
        <source>Try: type a magnitude and a direction, then press Enter.</source>
        <translation>Essaie : tape une norme et une direction, puis appuie sur Entrée.</translation>
    </message>
    <message>
        <source>Try: tick Negative to subtract the selected vector.</source>
        <translation>Essaie : coche « Négatif » pour soustraire le vecteur choisi.</translation>
    </message>
    <message>
        <source>Try: press Challenge and reach the target.</source>
        <translation>Essaie : appuie sur « Défi » et atteins la cible.</translation>
    </message>
    <message>
        <source>Press Reset to start again.</source>
        <translation>Appuie sur « Recommencer » pour repartir de zéro.</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>Laboratoire de vecteurs</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Target %1 at %2</source>
        <comment>the challenge&apos;s target: magnitude at direction</comment>
        <translation>Cible %1 à %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Add vector</source>
        <translation>Nouveau vecteur</translation>
    </message>
    <message>
        <source>Remove vector</source>
        <translation>Ôter un vecteur</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>Défi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>No room for another vector here: shorten or move the vectors first.</source>
        <translation>Pas de place pour un autre vecteur : raccourcis ou déplace d&apos;abord les vecteurs.</translation>
    </message>
    <message>
        <source>Head to tail</source>
        <translation>Bout à bout</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>Parallélogramme</translation>
    </message>
    <message>
        <source>Tails together, no sum</source>
        <translation>Origines communes, sans somme</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>Afficher les conseils</translation>
    </message>
    <message>
        <source>%1 is fixed in this round.</source>
        <translation>Le vecteur %1 est fixe pendant cette manche.</translation>
    </message>
    <message>
        <source>That would take a vector off the stage.</source>
        <translation>Un vecteur sortirait alors de la zone de dessin.</translation>
    </message>
    <message>
        <source>%1 is now magnitude %2, direction %3 degrees.</source>
        <translation>Le vecteur %1 a maintenant une norme de %2 et une direction de %3 degrés.</translation>
    </message>
    <message>
        <source>%1 is subtracted: %2 is drawn.</source>
        <translation>Le vecteur %1 est soustrait : %2 est tracé.</translation>
    </message>
    <message>
        <source>%1 is added again.</source>
        <translation>Le vecteur %1 est de nouveau ajouté.</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Cible suivante</translation>
    </message>
    <message>
        <source>Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, direction %4 degrees.</source>
        <translation>Défi : avec le vecteur %1 fixe, utilise %2 vecteurs pour obtenir une résultante de norme %3 et de direction %4 degrés.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.</source>
        <translation>Atteint ! La résultante a une norme de %1 et une direction de %2 degrés, en 1 coup.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.</source>
        <translation>Atteint ! La résultante a une norme de %1 et une direction de %2 degrés, en %3 coups.</translation>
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
<context>
    <name>quorvane::WelcomeScreen</name>
    <message>
        <source>Logo: two vectors added head to tail</source>
        <translation>Logo : deux vecteurs additionnés bout à bout</translation>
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
