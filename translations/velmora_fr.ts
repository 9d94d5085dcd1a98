<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BandColors</name>
    <message>
        <location filename="../src/core/BandColors.cpp" line="+92" />
        <source>best buy</source>
        <translation>meilleur achat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>average</source>
        <translation>moyen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>worst</source>
        <translation>pire</translation>
    </message>
</context>
<context>
    <name>CarClipboard</name>
    <message>
        <location filename="../src/output/CarClipboard.cpp" line="+47" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body</source>
        <translation>Carrosserie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DriveTrain</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Overall</source>
        <translation>Fiabilité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Cannot open clipboard</source>
        <translation>Impossible d'ouvrir le presse-papiers</translation>
    </message>
    <message>
        <location line="+20" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>RAPPORT D'ÉVALUATION VELMORA</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Project: </source>
        <translation>Projet : </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <location line="+23" />
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Kilométrage (km)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+38" />
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <location line="+88" />
        <source>Unknown option '%1'.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is given twice.</source>
        <translation>%1 est indiquée deux fois.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 takes no value.</source>
        <translation>%1 n'accepte pas de valeur.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 needs a file name.</source>
        <translation>%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a file name, not the option '%2'.</source>
        <translation>%1 demande un nom de fichier, pas l'option « %2 ».</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Name the file that %1 reads.</source>
        <translation>Indiquez le fichier que %1 lit.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the file that %1 writes.</source>
        <translation>Indiquez le fichier que %1 écrit.</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1: written, but an import would refuse these vehicles in it:</source>
        <translation>%1 : écrit, mais une importation en refuserait ces véhicules :</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 The CSV file is written without the project's details.</source>
        <translation>%1 Le fichier CSV est écrit sans les détails du projet.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>--export-csv and --export-pdf both name %1; give each its own file.</source>
        <translation>--export-csv et --export-pdf désignent tous deux %1 ; donnez à chacune son propre fichier.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>%1 cannot be imported, so nothing was written:</source>
        <translation>%1 ne peut pas être importé, rien n'a donc été écrit :</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). The options of 'velmora --help' work without one.</source>
        <translation>impossible d'ouvrir la fenêtre : il n'y a pas d'affichage (ni DISPLAY ni WAYLAND_DISPLAY n'est défini). Les options de « velmora --help » fonctionnent sans affichage.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot open the window: the display%1 cannot be reached.</source>
        <translation>impossible d'ouvrir la fenêtre : l'affichage%1 est injoignable.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot start the platform QT_QPA_PLATFORM=%1; unset it to work without a display.</source>
        <translation>impossible de démarrer la plateforme QT_QPA_PLATFORM=%1 ; supprimez cette variable pour travailler sans affichage.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1 cannot go with %2.</source>
        <translation>%1 ne peut pas s'employer avec %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 cannot go with the file %2.</source>
        <translation>%1 ne peut pas s'employer avec le fichier %2.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Name one project only.</source>
        <translation>Indiquez un seul projet.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>--import-csv makes a new project; it cannot go with %1. Export the project once it is made.</source>
        <translation>--import-csv crée un nouveau projet ; l'option ne peut pas s'employer avec %1. Exportez le projet une fois créé.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>--import-csv reads a CSV file, not standard input: name the file.</source>
        <translation>--import-csv lit un fichier CSV, pas l'entrée standard : indiquez le fichier.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the project that --import-csv makes.</source>
        <translation>Indiquez le projet que crée --import-csv.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--import-csv writes a project file, not standard output: name the file.</source>
        <translation>--import-csv écrit un fichier de projet, pas la sortie standard : indiquez le fichier.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Name the project to export.</source>
        <translation>Indiquez le projet à exporter.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>'-' cannot be the project, which must be a file: name it.</source>
        <translation>« - » ne peut pas être le projet, qui doit être un fichier : indiquez-le.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output.</source>
        <translation>Une seule des options --export-csv -, --export-pdf - et --evaluation peut écrire sur la sortie standard.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>'-' stands for standard output, where --export-csv and --export-pdf may write; name a project.</source>
        <translation>« - » désigne la sortie standard, où --export-csv et --export-pdf peuvent écrire ; indiquez un projet.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Usage: velmora [PROJECT]
  or:  velmora [--export-csv FILE] [--export-pdf FILE] [--evaluation] PROJECT
  or:  velmora --import-csv CSV PROJECT
  or:  velmora --help | --version
</source>
        <translation>Utilisation : velmora [PROJET]
         ou : velmora [--export-csv FICHIER] [--export-pdf FICHIER] [--evaluation] PROJET
         ou : velmora --import-csv CSV PROJET
         ou : velmora --help | --version
</translation>
    </message>
    <message>
        <location line="+8" />
        <source>
Velmora rates used cars in dollars per unit of remaining value: the lower the
rating, the better the buy. Without an option it opens its window, with
PROJECT (a .car file) if one is named. With an option it works without a
window and needs no display.

Options:
  --export-csv FILE  Write every car of PROJECT to FILE as CSV (UTF-8, ','
                     between cells, '.' in numbers), the file that File &gt;
                     Export as CSV writes. FILE '-' is standard output.
                       velmora --export-csv family.csv family.car
                       velmora --export-csv - family.car | column -s, -t
  --export-pdf FILE  Write the printed report of PROJECT to FILE as PDF.
                     FILE '-' is standard output.
                       velmora --export-pdf family.pdf family.car
                       velmora --export-pdf - family.car | lp
  --evaluation       Write the evaluation of PROJECT to standard output as
                     tab-separated text, the text Copy puts on the clipboard,
                     with lines ending in LF.
                       velmora --evaluation family.car | cut -f 2,8
  --import-csv CSV   Make the new project PROJECT from the cars in the CSV
                     file, checked as File &gt; Import from CSV checks them. An
                     existing file is never replaced.
                       velmora --import-csv cars.csv family.car
  -h, --help         Show this help.
                       velmora --help
  -v, --version      Show the version.
                       velmora --version
  --                 Take what follows as a file's name, even one that
                     begins with '-'.
                       velmora --evaluation -- -old.car

The export options may be combined; each is carried out once PROJECT has
been read. No output ever replaces a project file.

Exit status: 0 done, 1 an error (told on standard error), 2 wrong usage.
'man velmora' tells more.
</source>
        <translation>
Velmora note les voitures d'occasion en dollars par unité de valeur restante :
plus la note est basse, meilleur est l'achat. Sans option, il ouvre sa
fenêtre, avec PROJET (un fichier .car) s'il est indiqué. Avec une option, il
fonctionne sans fenêtre et n'a besoin d'aucun affichage.

Options :
  --export-csv FICHIER  Écrit chaque voiture de PROJET dans FICHIER en CSV
                        (UTF-8, « , » entre les cellules, « . » dans les
                        nombres), le fichier qu'écrit Fichier &gt; Exporter en
                        CSV. FICHIER « - » est la sortie standard.
                          velmora --export-csv famille.csv famille.car
                          velmora --export-csv - famille.car | column -s, -t
  --export-pdf FICHIER  Écrit le rapport imprimé de PROJET dans FICHIER en PDF.
                        FICHIER « - » est la sortie standard.
                          velmora --export-pdf famille.pdf famille.car
                          velmora --export-pdf - famille.car | lp
  --evaluation          Écrit l'évaluation de PROJET sur la sortie standard en
                        texte séparé par des tabulations, le texte que Copier
                        place dans le presse-papiers, avec des en-têtes en
                        anglais et des fins de ligne LF.
                          velmora --evaluation famille.car | cut -f 2,8
  --import-csv CSV      Crée le nouveau projet PROJET à partir des voitures du
                        fichier CSV, vérifiées comme le fait Fichier &gt; Importer
                        depuis un CSV. Un fichier existant n'est jamais
                        remplacé.
                          velmora --import-csv voitures.csv famille.car
  -h, --help            Affiche cette aide.
                          velmora --help
  -v, --version         Affiche la version.
                          velmora --version
  --                    Prend ce qui suit comme nom de fichier, même s'il
                        commence par « - ».
                          velmora --evaluation -- -ancien.car

Les options d'export peuvent se combiner ; chacune est exécutée une fois PROJET
lu. Aucune sortie ne remplace jamais un fichier de projet.

Code de sortie : 0 terminé, 1 une erreur (signalée sur la sortie d'erreur),
2 mauvaise utilisation.
« man velmora » (en anglais) en dit plus.
</translation>
    </message>
    <message>
        <location line="+45" />
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>folder not found</source>
        <translation>dossier introuvable</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a name in the path is not a folder</source>
        <translation>un nom du chemin n'est pas un dossier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name too long</source>
        <translation>nom trop long</translation>
    </message>
    <message>
        <location line="+1" />
        <source>too many levels of links</source>
        <translation>trop de niveaux de liens</translation>
    </message>
    <message>
        <location line="+2" />
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>read-only file system</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file busy</source>
        <translation>fichier occupé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>disk full</source>
        <translation>disque plein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file too large</source>
        <translation>fichier trop volumineux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>already exists</source>
        <translation>existe déjà</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is closed</source>
        <translation>est fermé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the program reading it has stopped</source>
        <translation>le programme qui le lit s'est arrêté</translation>
    </message>
    <message>
        <location line="+4" />
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Try 'velmora --help' for more information.
</source>
        <translation>Essayez « velmora --help » pour en savoir plus.
</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1: already exists; --import-csv makes a new project and never replaces a file.</source>
        <translation>%1 : existe déjà ; --import-csv crée un nouveau projet et ne remplace jamais un fichier.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: already exists; --import-csv makes the new project's details file and never replaces a file.</source>
        <translation>%1 : existe déjà ; --import-csv crée le fichier de détails du nouveau projet et ne remplace jamais un fichier.</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../src/core/CsvFile.cpp" line="+317" />
        <source>%1 is not a year from %2 to %3</source>
        <translation>%1 n'est pas une année de %2 à %3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not a code from %2 to %3</source>
        <translation>%1 n'est pas un code de %2 à %3</translation>
    </message>
    <message>
        <location line="+7" />
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>line feed</source>
        <translation>saut de ligne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>carriage return</source>
        <translation>retour chariot</translation>
    </message>
    <message>
        <location line="+81" />
        <source>it holds %1 vehicle, but the project has room for %2: a project holds at most %3.</source>
        <translation>il contient %1 véhicule, mais le projet a de la place pour %2 : un projet contient au plus %3 véhicules.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it holds %1 vehicles, but the project has room for %2: a project holds at most %3.</source>
        <translation>il contient %1 véhicules, mais le projet a de la place pour %2 : un projet contient au plus %3 véhicules.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>only %1 more</source>
        <translation>%1 de plus seulement</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no more</source>
        <translation>aucun de plus</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it holds no vehicles, only the line that names the columns.</source>
        <translation>il ne contient aucun véhicule, seulement la ligne qui nomme les colonnes.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>it holds no vehicles: it is empty.</source>
        <translation>il ne contient aucun véhicule : il est vide.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the column is named twice.</source>
        <translation>la colonne est nommée deux fois.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a quoted name is not closed before the end of the file.</source>
        <translation>un nom entre guillemets n'est pas fermé avant la fin du fichier.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; save it with ',' between cells and '.' in numbers, and import it again.</source>
        <translation>ses cellules sont séparées par « ; », comme les tableurs écrivent le CSV là où la virgule sert de séparateur décimal ; enregistrez-le avec « , » entre les cellules et « . » dans les nombres, puis importez-le de nouveau.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>this line names none of the columns of a Velmora CSV file, such as Description, Year or Price.</source>
        <translation>cette ligne ne nomme aucune des colonnes d'un fichier CSV de Velmora, comme Description, Year ou Price.</translation>
    </message>
    <message>
        <location line="+48" />
        <source>%1 holds a control character (%2), which a text may not hold</source>
        <translation>%1 contient un caractère de contrôle (%2), interdit dans un texte</translation>
    </message>
    <message>
        <location line="+21" />
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is not an http or https link</source>
        <translation>%1 n'est pas un lien http ou https</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 holds a control character, which a text may not hold</source>
        <translation>%1 contient un caractère de contrôle, interdit dans un texte</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+12" />
        <source>%1 is not a number</source>
        <translation>%1 n'est pas un nombre</translation>
    </message>
    <message>
        <location line="-49" />
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 n'est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <location line="+18" />
        <source>gives the fuel use again, after %1</source>
        <translation>indique la consommation une seconde fois, après %1</translation>
    </message>
    <message>
        <location line="-9" />
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 is not one of %2</source>
        <translation>%1 n'est pas l'un de %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 does not match the code %2 in %3</source>
        <translation>%1 ne correspond pas au code %2 de %3</translation>
    </message>
    <message>
        <location line="+12" />
        <source>text follows the closing quote</source>
        <translation>du texte suit le guillemet fermant</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a quoted cell is not closed before the end of the file</source>
        <translation>une cellule entre guillemets n'est pas fermée avant la fin du fichier</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it has %1 cells, but the first line names only %2 columns</source>
        <translation>elle a %1 cellules, mais la première ligne ne nomme que %2 colonnes</translation>
    </message>
    <message>
        <location line="+32" />
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>line %1, %2: </source>
        <translation>ligne %1, %2 : </translation>
    </message>
    <message>
        <location line="+8" />
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>cannot be imported, so nothing was added:</source>
        <translation>ne peut pas être importé, rien n'a donc été ajouté :</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the file is larger than %1 MB, far more than the vehicles of a project need.</source>
        <translation>le fichier dépasse %1 Mo, bien plus qu'il n'en faut pour les véhicules d'un projet.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.</source>
        <translation>il est enregistré en texte UTF-16, qu'une importation ne lit pas ; enregistrez-le en CSV UTF-8 et importez-le de nouveau.</translation>
    </message>
    <message>
        <source>%1 is not a unit an import reads: name the column Mileage (km) for kilometres or Mileage (mi) for miles.</source>
        <translation>%1 n'est pas une unité qu'une importation sait lire : nommez la colonne Mileage (km) pour des kilomètres ou Mileage (mi) pour des miles.</translation>
    </message>
</context>
<context>
    <name>DealText</name>
    <message>
        <location filename="../src/core/DealText.cpp" line="+76" />
        <source>%1 units</source>
        <translation>%1 unités</translation>
    </message>
    <message>
        <location line="+1" />
        <source>, factor %1</source>
        <translation>, facteur %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1st</source>
        <comment>the first place</comment>
        <translation>%1er</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <comment>the 11th, 12th, 13th, 111th... place</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1st</source>
        <comment>the 21st, 31st... place</comment>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>, tied with %1 other</source>
        <translation>, à égalité avec %1 autre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>, tied with %1 others</source>
        <translation>, à égalité avec %1 autres</translation>
    </message>
    <message>
        <location line="+2" />
        <source>: a best buy</source>
        <translation> : l'un des meilleurs achats</translation>
    </message>
    <message>
        <location line="+0" />
        <source>: the best buy</source>
        <translation> : le meilleur achat</translation>
    </message>
    <message>
        <location line="+6" />
        <source>unknown code %1, rated as Poor</source>
        <translation>code inconnu %1, noté « Mauvais »</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1% left</source>
        <translation>%1 % restants</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a %1 model, rated as new</source>
        <translation>modèle %1, noté comme neuf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>this year's model</source>
        <translation>modèle de l'année</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 year</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Age: %1</source>
        <translation>Âge : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, rated as unused</source>
        <translation>, noté comme inutilisé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mileage: %1</source>
        <translation>Kilométrage : %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>How the rating is made</source>
        <translation>Comment la note est calculée</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Units of value left</source>
        <translation>Unités de valeur restantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asking price</source>
        <translation>Prix demandé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: %1</source>
        <translation>Pneus : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Body: %1</source>
        <translation>Carrosserie : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Engine: %1</source>
        <translation>Moteur : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Drivetrain: %1</source>
        <translation>Transmission : %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reliability: %1</source>
        <translation>Fiabilité : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, %1 %2 %3 of age</source>
        <translation>, %1 %2 %3 d'âge</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Accessories (credit)</source>
        <translation>Accessoires (déduits)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Effective cost</source>
        <translation>Coût effectif</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating: %1 %2 %3</source>
        <translation>Note : %1 %2 %3</translation>
    </message>
    <message>
        <location line="+19" />
        <source>save %1</source>
        <translation>économie de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 to spare</source>
        <translation>%1 de marge</translation>
    </message>
    <message>
        <location line="+8" />
        <source>What to offer</source>
        <translation>Que proposer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is the only car of the project, so it is the best buy at any price. Add the other cars you are looking at to compare them.</source>
        <translation>C'est la seule voiture du projet, donc le meilleur achat à tout prix. Ajoutez les autres voitures que vous envisagez pour les comparer.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Best buy at %1 or less</source>
        <translation>Meilleur achat à %1 ou moins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy up to %1</source>
        <translation>Reste le meilleur achat jusqu'à %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy at any price.</source>
        <translation>Reste le meilleur achat à tout prix.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not be the best buy: %1.</source>
        <translation>Même gratuite, elle ne serait pas le meilleur achat : %1.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its penalties less accessories, %1, over its %2 of value still rate it %3, above the best of the others, %4</source>
        <translation>ses pénalités moins les accessoires, %1, sur ses %2 de valeur lui donnent encore %3, au-dessus de la meilleure des autres, %4</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Best third at %1 or less</source>
        <translation>Meilleur tiers à %1 ou moins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third up to %1</source>
        <translation>Reste dans le meilleur tiers jusqu'à %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third at any price.</source>
        <translation>Reste dans le meilleur tiers à tout prix.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not reach the best third: %1.</source>
        <translation>Même gratuite, elle n'atteindrait pas le meilleur tiers : %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it would rate %1, above the best third's limit of %2</source>
        <translation>elle serait notée %1, au-dessus de la limite du meilleur tiers, %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Best third</source>
        <translation>Meilleur tiers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average (middle third)</source>
        <translation>Moyenne (tiers central)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst third</source>
        <translation>Dernier tiers</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No car on this row</source>
        <translation>Aucune voiture sur cette ligne</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Click Add Vehicle to enter the first car you are looking at. This pane then shows how its rating is made and what to offer for it.</source>
        <translation>Cliquez sur « Ajouter » pour saisir la première voiture que vous envisagez. Ce volet montre alors comment sa note est calculée et quel prix en proposer.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Click a car in the list to see how its rating is made and what to offer for it, or click Add Vehicle to enter another.</source>
        <translation>Cliquez sur une voiture de la liste pour voir comment sa note est calculée et quel prix en proposer, ou cliquez sur « Ajouter » pour en saisir une autre.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Car in row %1</source>
        <translation>Voiture de la ligne %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 a unit</source>
        <translation>%1 l'unité</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Band</source>
        <translation>Tranche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Mileage (km): %1</source>
        <translation>Kilométrage (km) : %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/platform/Command.cpp" line="+16" />
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="+60" />
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <location filename="../src/platform/InOutError.cpp" line="+17" />
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+5" />
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>I/O error %1</source>
        <translation>Erreur d'E/S %1</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <location filename="../src/core/GridText.cpp" line="+14" />
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marque</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rating (cost/unit)</source>
        <translation>Note (coût/unité)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Kilométrage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Body</source>
        <translation>Carrosserie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Drivetrn.</source>
        <translation>Transm.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Reliabilty</source>
        <translation>Fiabilité</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Access.</source>
        <translation>Access.</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Kilométrage (km)</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <location filename="../src/core/Json.cpp" line="+23" />
        <source>the file is not UTF-8 text from here on</source>
        <translation>à partir d'ici, le fichier n'est pas du texte UTF-8</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file is empty: it holds no value</source>
        <translation>le fichier est vide : il ne contient aucune valeur</translation>
    </message>
    <message>
        <location line="+3" />
        <source>more follows the end of the value</source>
        <translation>du contenu suit la fin de la valeur</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+164" />
        <source>a value is not JSON here</source>
        <translation>ici, une valeur n'est pas du JSON</translation>
    </message>
    <message>
        <location line="-158" />
        <source>the values nest more than %1 deep</source>
        <translation>les valeurs sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file ends where a value should be</source>
        <translation>le fichier se termine là où une valeur devrait se trouver</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+14" />
        <source>the file ends inside an object: a '}' is missing</source>
        <translation>le fichier se termine à l'intérieur d'un objet : il manque « } »</translation>
    </message>
    <message>
        <location line="-13" />
        <source>a member's name in quotes is missing</source>
        <translation>il manque le nom d'un champ entre guillemets</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the member "%1" is named twice</source>
        <translation>le champ « %1 » apparaît deux fois</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a ':' is missing after a member's name</source>
        <translation>il manque « : » après le nom d'un champ</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a ',' or '}' is missing</source>
        <translation>il manque « , » ou « } »</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the file ends inside a list: a ']' is missing</source>
        <translation>le fichier se termine à l'intérieur d'une liste : il manque « ] »</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a ',' or ']' is missing</source>
        <translation>il manque « , » ou « ] »</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+10" />
        <source>an escape \u needs four hexadecimal digits</source>
        <translation>une séquence d'échappement \u demande quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+5" />
        <location line="+6" />
        <source>an escape stands for half a character</source>
        <translation>une séquence d'échappement représente la moitié d'un caractère</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file ends inside a text: a '"' is missing</source>
        <translation>le fichier se termine à l'intérieur d'un texte : il manque « " »</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a text holds a control character that is not written as an escape</source>
        <translation>un texte contient un caractère de contrôle qui n'est pas écrit sous forme de séquence d'échappement</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file ends inside a text</source>
        <translation>le fichier se termine à l'intérieur d'un texte</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a text holds an escape JSON does not know</source>
        <translation>un texte contient une séquence d'échappement que JSON ne connaît pas</translation>
    </message>
    <message>
        <location line="+24" />
        <source>a number has no digits after its '.'</source>
        <translation>un nombre n'a pas de chiffres après son « . »</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a number has no digits in its exponent</source>
        <translation>un nombre n'a pas de chiffres dans son exposant</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a number is too large</source>
        <translation>un nombre est trop grand</translation>
    </message>
    <message>
        <location line="+98" />
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
</context>
<context>
    <name>OwnershipText</name>
    <message>
        <location filename="../src/core/OwnershipText.cpp" line="+36" />
        <source>Owning it for 1 year</source>
        <translation>Coût de possession sur un an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Owning it for %1 years</source>
        <translation>Coût de possession sur %1 ans</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 km a year: %2 years old with %3 km at the end.</source>
        <translation>%1 km par an : à la fin, %2 ans et %3 km au compteur.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 miles a year: %2 years old with %3 miles at the end.</source>
        <translation>%1 miles par an : à la fin, %2 ans et %3 miles au compteur.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fuel: no fuel price set in the assumptions</source>
        <translation>Carburant : aucun prix du carburant dans les hypothèses</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: no fuel use given in the details</source>
        <translation>Carburant : aucune consommation indiquée dans les détails</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fuel: %1 L/100 km at %2 a litre</source>
        <translation>Carburant : %1 l/100 km à %2 le litre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: %1 mpg at %2 a gallon</source>
        <translation>Carburant : %1 mpg à %2 le gallon</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Loan interest: no loan</source>
        <translation>Intérêts du crédit : pas de crédit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: nothing borrowed</source>
        <translation>Intérêts du crédit : rien d'emprunté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: %1 of %2 months at %3% APR on %4</source>
        <translation>Intérêts du crédit : %1 mois sur %2 à %3 % de TAEG sur %4</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Depreciation: %1 units now, %2 then</source>
        <translation>Décote : %1 unités aujourd'hui, %2 à la fin</translation>
    </message>
    <message>
        <location line="+3" />
        <source>left out</source>
        <translation>non compté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: %1 a year</source>
        <translation>Assurance : %1 par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: not given</source>
        <translation>Assurance : non indiquée</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and tax: %1 a year</source>
        <translation>Carte grise et taxes : %1 par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fees and tax: not given</source>
        <translation>Carte grise et taxes : non indiquées</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upkeep: %1 a year</source>
        <translation>Entretien : %1 par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upkeep: not given</source>
        <translation>Entretien : non indiqué</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost of ownership</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per year</source>
        <translation>Par an</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Per km</source>
        <translation>Par km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Per mile</source>
        <translation>Par mile</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Listing, VIN and notes</source>
        <translation>Annonce, VIN et notes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>None yet: click Details to keep them with the car.</source>
        <translation>Aucun pour l'instant : cliquez sur « Détails... » pour les garder avec le véhicule.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Listing:</source>
        <translation>Annonce :</translation>
    </message>
    <message>
        <location line="+4" />
        <source>VIN, check digit right</source>
        <translation>VIN, chiffre de contrôle correct</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN (doubtful)</source>
        <translation>VIN (douteux)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The VIN has the form of one, and its check digit is right.</source>
        <translation>Le VIN a une forme valide et son chiffre de contrôle est correct.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN has the form of one. Its check digit is not checked: only North American VINs (beginning with 1 to 5) must have one.</source>
        <translation>Le VIN a une forme valide. Son chiffre de contrôle n'est pas vérifié : seuls les VIN nord-américains (commençant par 1 à 5) doivent en avoir un.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The VIN is doubtful: it has %1 characters, and a VIN has 17.</source>
        <translation>Le VIN est douteux : il a %1 caractères, alors qu'un VIN en a 17.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: it holds an I, O or Q, which no VIN does.</source>
        <translation>Le VIN est douteux : il contient un I, un O ou un Q, ce qu'aucun VIN ne contient.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN is doubtful: it holds a character other than the digits and letters a VIN is made of.</source>
        <translation>Le VIN est douteux : il contient un caractère autre que les chiffres et les lettres dont se compose un VIN.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: its 9th character, the check digit, should be %1.</source>
        <translation>Le VIN est douteux : son 9e caractère, le chiffre de contrôle, devrait être %1.</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../src/output/PrintedReport.cpp" line="+59" />
        <source>No printer is set up on this computer, so the report is saved as a PDF file. To print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Aucune imprimante n'est configurée sur cet ordinateur : le rapport est donc enregistré en fichier PDF. Pour imprimer sur papier, ajoutez une imprimante dans les réglages d'impression du système.</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Vehicle #: </source>
        <translation>Véhicule n° : </translation>
    </message>
    <message>
        <location line="+11" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>RAPPORT D'ÉVALUATION VELMORA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Project: </source>
        <translation>Projet : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Date: </source>
        <translation>  Date : </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Description: </source>
        <translation>Description : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make: </source>
        <translation>Marque : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Model: </source>
        <translation>  Modèle : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Year: </source>
        <translation>  Année : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price: </source>
        <translation>Prix : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Mileage: </source>
        <translation>    Kilométrage : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Rating: </source>
        <translation>    Note : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: </source>
        <translation>Pneus : </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Body: </source>
        <translation> Carrosserie : </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Engine: </source>
        <translation> Moteur : </translation>
    </message>
    <message>
        <location line="+1" />
        <source> DriveTrain: </source>
        <translation> Transmission : </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Overall: </source>
        <translation> Fiabilité : </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessories: </source>
        <translation>Accessoires : </translation>
    </message>
    <message>
        <location line="+2" />
        <source> None</source>
        <translation> Aucun</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>    Mileage (km): </source>
        <translation>    Kilométrage (km) : </translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <location filename="../src/core/ProjectFile.cpp" line="+12" />
        <source>price</source>
        <translation>le prix</translation>
    </message>
    <message>
        <location line="+1" />
        <source>mileage</source>
        <translation>le kilométrage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>accessory value</source>
        <translation>la valeur d'un accessoire</translation>
    </message>
    <message>
        <location line="+15" />
        <source>has a damaged vehicle %1: its %2 %3.</source>
        <translation>contient une fiche endommagée, celle du véhicule %1 : %2 %3.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>holds %1 vehicles; a project holds at most %2.</source>
        <translation>contient %1 véhicules ; un projet en contient au plus %2.</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+88" />
        <source>is not a Velmora details file, so the project's details do not replace it</source>
        <translation>n'est pas un fichier de détails Velmora, les détails du projet ne le remplacent donc pas</translation>
    </message>
    <message>
        <location line="+6" />
        <source>holds a Velmora project; its details never replace a project file</source>
        <translation>contient un projet Velmora ; ses détails ne remplacent jamais un fichier de projet</translation>
    </message>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+62" />
        <source>is the project itself; an export never replaces a project file</source>
        <translation>est le projet lui-même ; un export ne remplace jamais un fichier de projet</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project; an export never replaces a project file</source>
        <translation>contient un projet Velmora ; un export ne remplace jamais un fichier de projet</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project's details; an export never replaces them</source>
        <translation>contient les détails d'un projet Velmora ; un export ne les remplace jamais</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../src/widgets/SpinButtons.cpp" line="+400" />
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/output/ReportTexts.cpp" line="+14" />
        <source>Velmora evaluation</source>
        <translation>Évaluation Velmora</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1/Unit</source>
        <translation>%1/unité</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <location filename="../src/core/Sidecar.cpp" line="+124" />
        <source>cannot be read: its %1 is not a number.</source>
        <translation>ne peut pas être lu : son champ %1 n'est pas un nombre.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a text.</source>
        <translation>ne peut pas être lu : son champ %1 n'est pas un texte.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a list.</source>
        <translation>ne peut pas être lu : son champ %1 n'est pas une liste.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not an object.</source>
        <translation>ne peut pas être lu : son champ %1 n'est pas un objet.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>cannot be read: its %1 is %2, not a number from %3 to %4.</source>
        <translation>ne peut pas être lu : son champ %1 vaut %2, et non un nombre de %3 à %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be read: its %1 is %2, not a whole number.</source>
        <translation>ne peut pas être lu : son champ %1 vaut %2, et non un nombre entier.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+164" />
        <source>cannot be read: its %1 is missing.</source>
        <translation>ne peut pas être lu : il lui manque le champ %1.</translation>
    </message>
    <message>
        <location line="-148" />
        <source>cannot be read: its %1 is longer than %2 characters.</source>
        <translation>ne peut pas être lu : son champ %1 dépasse %2 caractères.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>cannot be read: its %1 is "%2", not an http or https link.</source>
        <translation>ne peut pas être lu : son champ %1 vaut « %2 », et non un lien http ou https.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text without control characters.</source>
        <translation>ne peut pas être lu : son champ %1 vaut « %2 », et non un texte sans caractères de contrôle.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text whose only control characters are line breaks and tabs.</source>
        <translation>ne peut pas être lu : son champ %1 vaut « %2 », et non un texte dont les seuls caractères de contrôle sont des sauts de ligne et des tabulations.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" in "%2"</source>
        <translation>« %1 » de « %2 »</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" in "%2" of "%3"</source>
        <translation>« %1 » de « %2 » dans « %3 »</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be read: its %1 holds more than %2 cars.</source>
        <translation>ne peut pas être lu : son champ %1 contient plus de %2 véhicules.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot be read: its item %1 of "%2" is not an object.</source>
        <translation>ne peut pas être lu : son élément %1 de « %2 » n'est pas un objet.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" in item %2 of "%3"</source>
        <translation>« %1 » de l'élément %2 de « %3 »</translation>
    </message>
    <message>
        <location line="+44" />
        <source>cannot be read: it is larger than %1 MB.</source>
        <translation>ne peut pas être lu : il dépasse %1 Mo.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot be read: it is not JSON text (%1).</source>
        <translation>ne peut pas être lu : ce n'est pas du texte JSON (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>cannot be read: it is not a Velmora details file.</source>
        <translation>ne peut pas être lu : ce n'est pas un fichier de détails Velmora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1"</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: it was written by a later Velmora (details version %1; this one reads version %2).</source>
        <translation>ne peut pas être lu : il a été écrit par une version plus récente de Velmora (détails en version %1 ; celle-ci lit la version %2).</translation>
    </message>
    <message>
        <location line="+66" />
        <source>A car without description</source>
        <translation>Véhicule sans description</translation>
    </message>
</context>
<context>
    <name>TAssumptionsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="+249" />
        <source>Assumptions</source>
        <translation>Hypothèses</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What every car of the project is reckoned to cost to own.</source>
        <translation>Les bases du calcul de ce que coûte chaque véhicule du projet.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Years of ownership:</source>
        <translation>&amp;Durée de possession (ans) :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>not set: fuel is left out</source>
        <translation>non défini : le carburant n'est pas compté</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Loan</source>
        <translation>&amp;Crédit</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Down &amp;payment (%):</source>
        <translation>Appo&amp;rt (%) :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;APR (%):</source>
        <translation>&amp;TAEG (%) :</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Months:</source>
        <translation>Durée du crédit (m&amp;ois) :</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Distance a year (km):</source>
        <translation>&amp;Kilométrage annuel (km) :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Distance a year (miles):</source>
        <translation>Distance annuelle (&amp;miles) :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fuel price a litre:</source>
        <translation>&amp;Prix du carburant au litre :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel price a gallon:</source>
        <translation>&amp;Prix du carburant au gallon :</translation>
    </message>
    <message>
        <location line="+22" />
        <source>The distance a year</source>
        <translation>Le kilométrage annuel</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give the distance a year: 0 or more.</source>
        <translation>Indiquez le kilométrage annuel : 0 ou plus.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The fuel price</source>
        <translation>Le prix du carburant</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The down payment</source>
        <translation>L'apport</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The APR</source>
        <translation>Le TAEG</translation>
    </message>
</context>
<context>
    <name>TCarAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+27" />
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Velmora program icon</source>
        <translation>Icône du programme Velmora</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Version: %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Velmora Project</source>
        <translation>Le projet Velmora</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Free software for people shopping for a used car, rating every candidate by what it costs for the value it has left</source>
        <translation>Logiciel libre pour qui cherche une voiture d'occasion : il note chaque candidate selon ce qu'elle coûte pour la valeur qui lui reste</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The help is in English.</source>
        <translation>L'aide est en anglais.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCarDetailsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-205" />
        <source>Car Details</source>
        <translation>Détails du véhicule</translation>
    </message>
    <message>
        <location line="+13" />
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Listing link:</source>
        <translation>&amp;Lien de l'annonce :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;VIN:</source>
        <translation>&amp;VIN :</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&amp;Insurance a year:</source>
        <translation>Ass&amp;urance par an :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and &amp;tax a year:</source>
        <translation>Carte grise et &amp;taxes par an :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Upkeep a year:</source>
        <translation>&amp;Entretien par an :</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Notes:</source>
        <translation>&amp;Notes :</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A car without description</source>
        <translation>Véhicule sans description</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Fuel use (L/100 km):</source>
        <translation>&amp;Consommation (l/100 km) :</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel use (mpg):</source>
        <translation>&amp;Consommation (mpg) :</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The listing link must be a web address that begins with http:// or https://, such as https://cars.example/123.</source>
        <translation>Le lien de l'annonce doit être une adresse web commençant par http:// ou https://, par exemple https://cars.example/123.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The fuel use</source>
        <translation>La consommation</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The insurance a year</source>
        <translation>Le montant de l'assurance par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The fees and tax a year</source>
        <translation>Le montant de la carte grise et des taxes par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upkeep a year</source>
        <translation>Le montant de l'entretien par an</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The notes may hold at most %1 characters.</source>
        <translation>Les notes peuvent contenir au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>TCarEditDlg</name>
    <message>
        <location filename="../src/entry/VehicleWizard.cpp" line="+27" />
        <source>Vehicle Entry Wizard</source>
        <translation>Assistant de saisie du véhicule</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+80" />
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the price</source>
        <translation>le prix</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the mileage</source>
        <translation>le kilométrage</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the value of accessory %1</source>
        <translation>la valeur de l'accessoire %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This vehicle cannot be rated: %1 on the page "%2" must be between %3.</source>
        <translation>Ce véhicule ne peut pas être noté : %1 de la page « %2 » doit être compris entre %3.</translation>
    </message>
    <message>
        <location line="+201" />
        <source>No Model Specified
Enter name to search for in
the "Model Name" box.</source>
        <translation>Aucun modèle indiqué
Saisissez le nom à rechercher
dans la zone « Nom du modèle ».</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Matches Not Found</source>
        <translation>Aucune correspondance trouvée</translation>
    </message>
    <message>
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Vechicle Description</source>
        <translation>Description du véhicule</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter a short description of the vehicle. Just enter a few words to help you remember the vehicle.</source>
        <translation>Saisissez une courte description du véhicule. Quelques mots suffisent pour vous en souvenir.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Makes and Models</source>
        <translation>Marques et modèles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the Make and Model of the vehicle. You can select them from the lists. If they are not in the list, click on the box and type in the correct Make and Model.</source>
        <translation>Choisissez la marque et le modèle du véhicule dans les listes. S'ils n'y figurent pas, cliquez dans la zone et saisissez la marque et le modèle exacts.</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+7" />
        <source>Make Name</source>
        <translation>Nom de la marque</translation>
    </message>
    <message>
        <location line="-6" />
        <location line="+8" />
        <source>List of Makes</source>
        <translation>Liste des marques</translation>
    </message>
    <message>
        <location line="-7" />
        <location line="+9" />
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <location line="-8" />
        <location line="+10" />
        <source>List of Models</source>
        <translation>Liste des modèles</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Search By Model</source>
        <translation>Chercher par modèle</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Vehicle Year</source>
        <translation>Année du véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle date. You can use the up and down arrows to change the date.</source>
        <translation>Saisissez l'année du véhicule. Les flèches haut et bas permettent de la changer.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Vehicle Price</source>
        <translation>Prix du véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter the asking price of the vehicle. The up and down arrows will change the price in %1 increments.</source>
        <translation>Saisissez le prix demandé pour le véhicule. Les flèches haut et bas changent le prix par pas de %1.</translation>
    </message>
    <message>
        <source>Vehicle Mileage (km)</source>
        <translation>Kilométrage du véhicule (km)</translation>
    </message>
    <message>
        <source>Enter vehicle mileage in kilometres. The up and down arrow buttons will change the mileage in increments of %1 km.</source>
        <translation>Saisissez le kilométrage du véhicule en kilomètres. Les flèches haut et bas le changent par pas de %1 km.</translation>
    </message>
    <message>
        <source>Value (%1)</source>
        <translation>Valeur (%1)</translation>
    </message>
    <message>
        <source>Value %1 (%2)</source>
        <translation>Valeur %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Vehicle Mileage</source>
        <translation>Kilométrage du véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle mileage. The up and down arrow buttons will change the mileage increments of 500</source>
        <translation>Saisissez le kilométrage du véhicule. Les flèches haut et bas le changent par pas de 500.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fair</source>
        <translation>Passable</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Poor</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Tire Wear</source>
        <translation>Usure des pneus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select remaining tire life. If you don't have an estimate, select 50%.</source>
        <translation>Choisissez la durée de vie restante des pneus. Sans estimation, choisissez 50 %.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remaining Life</source>
        <translation>Durée de vie restante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>100% - New</source>
        <translation>100 % – Neufs</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  75% - Remaining</source>
        <translation>  75 % – Restants</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  50% - Remaining</source>
        <translation>  50 % – Restants</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  25% - Remaining</source>
        <translation>  25 % – Restants</translation>
    </message>
    <message>
        <location line="+1" />
        <source>    0% - Worn out</source>
        <translation>    0 % – Usés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body Condition</source>
        <translation>État de la carrosserie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a body condition. If you don't have an estimate, select "average."</source>
        <translation>Choisissez l'état de la carrosserie. Sans estimation, choisissez « Moyen ».</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <location line="+5" />
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="-10" />
        <source>New/Restored</source>
        <translation>Neuve/Restaurée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Engine Condition</source>
        <translation>État du moteur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an estimate, select "average." </source>
        <translation>Choisissez l'état du moteur. Un mécanicien devrait pouvoir l'estimer. Sans estimation, choisissez « Moyen ». </translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+5" />
        <source>New/Rebuilt</source>
        <translation>Neuf/Refait</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Drivetrain Condition</source>
        <translation>État de la transmission</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't have an estimate, select "Average." </source>
        <translation>Choisissez l'état de la boîte de vitesses et de la transmission. Un mécanicien peut vous l'estimer. Sans estimation, choisissez « Moyen ». </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reliability Rating</source>
        <translation>Note de fiabilité</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an estimate, select "Average."</source>
        <translation>Choisissez une note de fiabilité, d'après les avis de consommateurs des magazines et des sites web. Sans estimation, choisissez « Moyen ».</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Accessories</source>
        <translation>Accessoires</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter information about accessories that add to the value of the vehicle. </source>
        <translation>Indiquez les accessoires qui ajoutent à la valeur du véhicule. </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessory</source>
        <translation>Accessoire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Accessory %1</source>
        <translation>Accessoire %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Value %1</source>
        <translation>Valeur %1</translation>
    </message>
    <message>
        <source>Vehicle Price (%1)</source>
        <translation>Prix du véhicule (%1)</translation>
    </message>
</context>
<context>
    <name>TCarOptionsDlg</name>
    <message>
        <location filename="../src/welcome/OptionsDialog.cpp" line="+23" />
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show Welcome Wizard</source>
        <translation>Afficher l'assistant de bienvenue</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lan&amp;guage:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The desktop's language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Standard colours</source>
        <translation>Couleurs &amp;standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>C&amp;lassic colours</source>
        <translation>Couleurs &amp;classiques</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High-co&amp;ntrast colours</source>
        <translation>Contraste éle&amp;vé</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Velmora speaks the language you chose when it starts again.</source>
        <translation>Velmora utilisera la langue choisie à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>&amp;Miles</source>
        <translation>&amp;Miles</translation>
    </message>
    <message>
        <source>&amp;Kilometres</source>
        <translation>&amp;Kilomètres</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>Sym&amp;bole monétaire</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>"%1" cannot be a currency symbol: a symbol has one to eight characters, none of them a digit.</source>
        <translation>« %1 » ne peut pas être un symbole monétaire : un symbole a de un à huit caractères, sans aucun chiffre.</translation>
    </message>
</context>
<context>
    <name>TDealBrowser</name>
    <message>
        <location filename="../src/app/DealPane.cpp" line="+150" />
        <source>Deal details</source>
        <translation>Détails de l'achat</translation>
    </message>
    <message>
        <location line="+61" />
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TDealPane</name>
    <message>
        <location line="+12" />
        <source>Deal Details</source>
        <translation>Détails de l'achat</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Details...</source>
        <translation>Détails...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Assumptions...</source>
        <translation>Hypothèses...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Listing</source>
        <translation>Ouvrir l'annonce</translation>
    </message>
</context>
<context>
    <name>THelpBrowser</name>
    <message>
        <location filename="../src/help/HelpBrowser.cpp" line="+20" />
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This page is not in the help file&lt;/h2&gt;&lt;p&gt;The help file has no page named &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Cette page n'est pas dans le fichier d'aide&lt;/h2&gt;&lt;p&gt;Le fichier d'aide n'a pas de page nommée &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/help/HelpWindow.cpp" line="+70" />
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <location line="+54" />
        <source>&amp;Type in the keyword to find:</source>
        <translation>&amp;Tapez le mot-clé à trouver :</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Tapez le ou les &amp;mots à rechercher :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;List Topics</source>
        <translation>&amp;Lister les rubriques</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+118" />
        <source>1 topic found</source>
        <translation>1 rubrique trouvée</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 topics found</source>
        <translation>%1 rubriques trouvées</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Topic</source>
        <translation>Imprimer la rubrique</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../src/platform/IniFile.cpp" line="+74" />
        <source>Unable to write to %1</source>
        <translation>Impossible d'écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <location filename="../src/app/CsvCommands.cpp" line="+20" />
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>Fichiers CSV|*.csv|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 was written, but an import of it would refuse these vehicles:</source>
        <translation>%1 a été écrit, mais son importation refuserait ces véhicules :</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Import from CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <location filename="../src/app/DealCommands.cpp" line="+44" />
        <source>&amp;Deal Details</source>
        <translation>&amp;Détails de l'achat</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+151" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+133" />
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+187" />
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+0" />
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+77" />
        <source>This project already holds %1 vehicles, the most a project can hold.</source>
        <translation>Ce projet contient déjà %1 véhicules, le maximum pour un projet.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Do Really Want To Delete: </source>
        <translation>Voulez-vous vraiment supprimer : </translation>
    </message>
    <message>
        <location filename="../src/app/MainWindowLayout.cpp" line="-266" />
        <source>Add Vehicle</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Edit Vehicle</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort Ratings</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Ratings</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Ratings</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;New Project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open Project...</source>
        <translation>&amp;Ouvrir un projet...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reopen Project</source>
        <translation>&amp;Rouvrir un projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save Project &amp;As...</source>
        <translation>Enregistrer le projet &amp;sous...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Export as CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from CSV...</source>
        <translation>&amp;Importer depuis un CSV...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l'impression...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Welcome Wizard...</source>
        <translation>Assistant de &amp;bienvenue...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Add New Vehicle...</source>
        <translation>A&amp;jouter un véhicule...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit Vehilce...</source>
        <translation>&amp;Modifier le véhicule...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Vechile</source>
        <translation>&amp;Supprimer le véhicule</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Car Deta&amp;ils...</source>
        <translation>&amp;Détails du véhicule...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ownership Assum&amp;ptions...</source>
        <translation>&amp;Hypothèses du coût de possession...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sort Ratings</source>
        <translation>&amp;Trier les notes</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Rating &amp;Chart</source>
        <translation>&amp;Graphique des notes</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Program Options...</source>
        <translation>&amp;Options du programme...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l'aide...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l'aide</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location line="+28" />
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Vehicle ratings</source>
        <translation>Notes des véhicules</translation>
    </message>
    <message>
        <location line="+30" />
        <source> Cars:</source>
        <translation> Voitures :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of vehicles</source>
        <translation>Nombre de véhicules</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Best:</source>
        <translation> Meilleure :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Best rating</source>
        <translation>Meilleure note</translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Worst:</source>
        <translation>  Pire :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst rating</source>
        <translation>Pire note</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Modified:</source>
        <translation> Modifié :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+83" />
        <source>%1

The project opened without the details kept there: listing links, VINs, notes, running costs and assumptions. The file is left as it is; when the project is saved, a copy of it is kept as %2.bak.</source>
        <translation>%1

Le projet a été ouvert sans les détails qui y sont conservés : liens des annonces, VIN, notes, frais courants et hypothèses. Le fichier est laissé tel quel ; à l'enregistrement du projet, une copie en est conservée sous le nom %2.bak.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 keeps the details of a car that is not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 conserve les détails d'un véhicule qui n'est pas dans le projet :%2

Ils restent dans le fichier et sont de nouveau enregistrés avec le projet.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 keeps the details of %3 cars that are not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 conserve les détails de %3 véhicules qui ne sont pas dans le projet :%2

Ils restent dans le fichier et sont de nouveau enregistrés avec le projet.</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+81" />
        <source>Open Car Rating File</source>
        <translation>Ouvrir un fichier de notes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car|All Files|*.*</source>
        <translation>Fichiers de notes|*.car|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Save Car Rating As</source>
        <translation>Enregistrer les notes sous</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car</source>
        <translation>Fichiers de notes|*.car</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save Changes To %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <location filename="../src/app/OwnershipCommands.cpp" line="+35" />
        <source>The desktop has no browser to open the listing with:
%1</source>
        <translation>Aucun navigateur n'est disponible pour ouvrir l'annonce :
%1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The listing link is not an http or https address, so it is not opened:
%1</source>
        <translation>Le lien de l'annonce n'est pas une adresse http ou https, il n'est donc pas ouvert :
%1</translation>
    </message>
</context>
<context>
    <name>TOwnershipDialogs</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-177" />
        <source>%1 must be a number from %2 to %3, or left empty.</source>
        <translation>%1 doit être un nombre de %2 à %3, ou rester vide.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TPrintSetupDlg</name>
    <message>
        <location filename="../src/platform/PrinterSetup.cpp" line="+40" />
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Print to File (PDF)</source>
        <translation>Imprimer dans un fichier (PDF)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Print Setup</source>
        <translation>Configuration de l'impression</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No printer is set up on this computer. The report can be saved as a PDF file; to print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Aucune imprimante n'est configurée sur cet ordinateur. Le rapport peut être enregistré en fichier PDF ; pour imprimer sur papier, ajoutez une imprimante dans les réglages d'impression du système.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P&amp;ortrait</source>
        <translation>Portrai&amp;t</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L&amp;andscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Left:</source>
        <translation>&amp;Gauche :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Top:</source>
        <translation>&amp;Haut :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right:</source>
        <translation>&amp;Droite :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bottom:</source>
        <translation>&amp;Bas :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pa&amp;per:</source>
        <translation>&amp;Papier :</translation>
    </message>
</context>
<context>
    <name>TPrinterChannel</name>
    <message>
        <location filename="../src/platform/PrinterChannel.cpp" line="+71" />
        <source>The printer is already printing</source>
        <translation>L'imprimante imprime déjà</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The print job could not be started</source>
        <translation>La tâche d'impression n'a pas pu démarrer</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The printer is not printing</source>
        <translation>L'imprimante n'imprime pas</translation>
    </message>
    <message>
        <location line="+67" />
        <source>The printer could not start a new page</source>
        <translation>L'imprimante n'a pas pu commencer une nouvelle page</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The printer stopped printing</source>
        <translation>L'imprimante a cessé d'imprimer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The printer reported an error</source>
        <translation>L'imprimante a signalé une erreur</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The report could not be handed to the printer "%1": %2. Nothing was printed.</source>
        <translation>Le rapport n'a pas pu être transmis à l'imprimante « %1 » : %2. Rien n'a été imprimé.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The print job could not be finished</source>
        <translation>La tâche d'impression n'a pas pu s'achever</translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <location filename="../src/document/ProjectDocument.cpp" line="+8" />
        <source>Add Vehicle</source>
        <translation>Ajouter un véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Vehicle</source>
        <translation>Modifier le véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Vehicle</source>
        <translation>Supprimer le véhicule</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sort Ratings</source>
        <translation>Trier les notes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Assumptions</source>
        <translation>Modifier les hypothèses</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>TQtExtras</name>
    <message>
        <location filename="../src/platform/QtExtras.cpp" line="+27" />
        <source>Printing and SVG pictures need %1, which could not be loaded: %2</source>
        <translation>L'impression et les images SVG ont besoin de %1, qui n'a pas pu être chargé : %2</translation>
    </message>
</context>
<context>
    <name>TRatingChart</name>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+42" />
        <source>%1 a year</source>
        <translation>%1 par an</translation>
    </message>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+81" />
        <source>Best up to %1</source>
        <translation>Meilleure jusqu'à %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Worst from %1</source>
        <translation>Pire à partir de %1</translation>
    </message>
    <message>
        <location line="+80" />
        <source>%1, %2, %3 a year, %4 band</source>
        <translation>%1, %2, %3 par an, tranche %4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, cheapest to own</source>
        <translation>, le moins cher à posséder</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1, %2, %3 per unit, %4 band</source>
        <translation>%1, %2, %3 l'unité, tranche %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, best buy</source>
        <translation>, meilleur achat</translation>
    </message>
    <message>
        <location line="+28" />
        <source>No vehicles to chart yet.</source>
        <translation>Aucun véhicule à représenter pour le moment.</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+120" />
        <source>Rating chart</source>
        <translation>Graphique des notes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One bar per vehicle, the best rating first</source>
        <translation>Une barre par véhicule, la meilleure note en premier</translation>
    </message>
    <message>
        <location line="-1" />
        <source>One bar per vehicle, the lowest cost of ownership a year first</source>
        <translation>Une barre par véhicule, le coût de possession annuel le plus bas en premier</translation>
    </message>
</context>
<context>
    <name>TRatingChartDock</name>
    <message>
        <location filename="../src/app/RatingChartDock.cpp" line="+26" />
        <source>Rating Chart</source>
        <translation>Graphique des notes</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save Chart As...</source>
        <translation>Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rating (cost/unit)</source>
        <translation>Note (coût/unité)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost per year</source>
        <translation>Coût par an</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows:</source>
        <translation>Affiche :</translation>
    </message>
    <message>
        <location line="+47" />
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PNG Images|*.png|SVG Images|*.svg</source>
        <translation>Images PNG|*.png|Images SVG|*.svg</translation>
    </message>
    <message>
        <location line="+6" />
        <source> chart.png</source>
        <comment>file name after the project's</comment>
        <translation> graphique.png</translation>
    </message>
</context>
<context>
    <name>TRecentFilesMenu</name>
    <message>
        <location filename="../src/widgets/RecentFilesMenu.cpp" line="+115" />
        <source>Unable to access: %1
You may not permission to access the Windows folder</source>
        <translation>Impossible d'accéder à %1
Vous n'avez peut-être pas l'autorisation d'accéder à ce dossier</translation>
    </message>
</context>
<context>
    <name>TWelcomeDlg</name>
    <message>
        <location filename="../src/welcome/WelcomeDialog.cpp" line="+30" />
        <source>Welcome To Velmora</source>
        <translation>Bienvenue dans Velmora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open Your Last Project</source>
        <translation>Ouvrir votre dernier projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create New Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open An Existing Project</source>
        <translation>Ouvrir un projet existant</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Don't Show This Screen Again</source>
        <translation>Ne plus afficher cet écran</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <location filename="../src/core/ValueLimits.cpp" line="+39" />
        <source>is not a number</source>
        <translation>n'est pas un nombre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not a finite number</source>
        <translation>n'est pas un nombre fini</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not between %1</source>
        <translation>n'est pas compris entre %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
</context>
<context>
    <name>VehicleRecord</name>
    <message>
        <location filename="../src/core/VehicleRecord.cpp" line="+60" />
        <location line="+4" />
        <source>Poor</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+4" />
        <source>Fair</source>
        <translation>Passable</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+4" />
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <location line="-3" />
        <source>New</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <location filename="../src/platform/WholeFile.cpp" line="+62" />
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <location line="+1" />
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+29" />
        <source>is %1, not a file</source>
        <translation>est %1, pas un fichier</translation>
    </message>
    <message>
        <location line="+189" />
        <source>is a named pipe that no program reads from</source>
        <translation>est un tube nommé dont aucun programme ne lit</translation>
    </message>
    <message>
        <location line="+73" />
        <location line="+20" />
        <source>is a link to %1, which does not exist</source>
        <translation>est un lien vers %1, qui n'existe pas</translation>
    </message>
</context>
</TS>
