<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>Écris le séparateur décimal sous la forme « %1 », comme dans %2.</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>La langue n’a pas pu être enregistrée ; elle reste en vigueur jusqu’à la fermeture du programme.</translation>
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
</TS>
