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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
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
