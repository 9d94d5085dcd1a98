<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BandColors</name>
    <message>
        <location filename="../src/core/BandColors.cpp" line="+92" />
        <source>best buy</source>
        <translation>bester Kauf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>average</source>
        <translation>mittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>worst</source>
        <translation>schlechtester Kauf</translation>
    </message>
</context>
<context>
    <name>CarClipboard</name>
    <message>
        <location filename="../src/output/CarClipboard.cpp" line="+47" />
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Laufleistung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body</source>
        <translation>Karosserie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DriveTrain</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Overall</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage lässt sich nicht öffnen</translation>
    </message>
    <message>
        <location line="+20" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>VELMORA-BEWERTUNG</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Project: </source>
        <translation>Projekt: </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <location line="+23" />
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Laufleistung (km)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+38" />
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <location line="+88" />
        <source>Unknown option '%1'.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 takes no value.</source>
        <translation>%1 nimmt keinen Wert an.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 needs a file name.</source>
        <translation>%1 erwartet einen Dateinamen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a file name, not the option '%2'.</source>
        <translation>%1 erwartet einen Dateinamen, nicht die Option „%2“.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Name the file that %1 reads.</source>
        <translation>Geben Sie die Datei an, die %1 lesen soll.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the file that %1 writes.</source>
        <translation>Geben Sie die Datei an, in die %1 schreiben soll.</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1: written, but an import would refuse these vehicles in it:</source>
        <translation>%1: geschrieben, aber ein Import würde diese Fahrzeuge darin ablehnen:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 The CSV file is written without the project's details.</source>
        <translation>%1 Die CSV-Datei wird ohne die Details des Projekts geschrieben.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>--export-csv and --export-pdf both name %1; give each its own file.</source>
        <translation>--export-csv und --export-pdf nennen beide %1; geben Sie jeder Option eine eigene Datei.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>%1 cannot be imported, so nothing was written:</source>
        <translation>%1 lässt sich nicht importieren, daher wurde nichts geschrieben:</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). The options of 'velmora --help' work without one.</source>
        <translation>Das Fenster lässt sich nicht öffnen: Es gibt keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt). Die Optionen von „velmora --help“ funktionieren auch ohne.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot open the window: the display%1 cannot be reached.</source>
        <translation>Das Fenster lässt sich nicht öffnen: Die Anzeige%1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot start the platform QT_QPA_PLATFORM=%1; unset it to work without a display.</source>
        <translation>Die Plattform QT_QPA_PLATFORM=%1 lässt sich nicht starten; entfernen Sie die Variable, um ohne Anzeige zu arbeiten.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1 cannot go with %2.</source>
        <translation>%1 lässt sich nicht mit %2 kombinieren.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 cannot go with the file %2.</source>
        <translation>%1 lässt sich nicht mit der Datei %2 kombinieren.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Name one project only.</source>
        <translation>Geben Sie nur ein Projekt an.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>--import-csv makes a new project; it cannot go with %1. Export the project once it is made.</source>
        <translation>--import-csv legt ein neues Projekt an und lässt sich nicht mit %1 kombinieren. Exportieren Sie das Projekt, sobald es angelegt ist.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>--import-csv reads a CSV file, not standard input: name the file.</source>
        <translation>--import-csv liest eine CSV-Datei, nicht die Standardeingabe: Geben Sie die Datei an.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the project that --import-csv makes.</source>
        <translation>Geben Sie das Projekt an, das --import-csv anlegen soll.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--import-csv writes a project file, not standard output: name the file.</source>
        <translation>--import-csv schreibt eine Projektdatei, nicht in die Standardausgabe: Geben Sie die Datei an.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Name the project to export.</source>
        <translation>Geben Sie das zu exportierende Projekt an.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>'-' cannot be the project, which must be a file: name it.</source>
        <translation>„-“ kann kein Projekt sein, denn ein Projekt ist eine Datei: Geben Sie sie an.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output.</source>
        <translation>Nur eine der Optionen --export-csv -, --export-pdf - und --evaluation kann in die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>'-' stands for standard output, where --export-csv and --export-pdf may write; name a project.</source>
        <translation>„-“ steht für die Standardausgabe, in die --export-csv und --export-pdf schreiben können; geben Sie ein Projekt an.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Usage: velmora [PROJECT]
  or:  velmora [--export-csv FILE] [--export-pdf FILE] [--evaluation] PROJECT
  or:  velmora --import-csv CSV PROJECT
  or:  velmora --help | --version
</source>
        <translation>Aufruf: velmora [PROJEKT]
  oder: velmora [--export-csv DATEI] [--export-pdf DATEI] [--evaluation] PROJEKT
  oder: velmora --import-csv CSV PROJEKT
  oder: velmora --help | --version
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
Velmora bewertet Gebrauchtwagen in Dollar je Einheit verbleibenden Werts: Je
niedriger die Bewertung, desto besser der Kauf. Ohne Option öffnet es sein
Fenster, mit PROJEKT (einer .car-Datei), falls eines genannt ist. Mit einer
Option arbeitet es ohne Fenster und braucht keine Anzeige.

Optionen:
  --export-csv DATEI  Schreibt jedes Auto von PROJEKT als CSV in DATEI (UTF-8,
                      „,“ zwischen den Zellen, „.“ in Zahlen), dieselbe Datei
                      wie Datei &gt; Als CSV exportieren. DATEI „-“ ist die
                      Standardausgabe.
                        velmora --export-csv familie.csv familie.car
                        velmora --export-csv - familie.car | column -s, -t
  --export-pdf DATEI  Schreibt den gedruckten Bericht von PROJEKT als PDF in
                      DATEI. DATEI „-“ ist die Standardausgabe.
                        velmora --export-pdf familie.pdf familie.car
                        velmora --export-pdf - familie.car | lp
  --evaluation        Schreibt die Bewertung von PROJEKT als durch Tabulatoren
                      getrennten Text in die Standardausgabe, den Text, den
                      Kopieren in die Zwischenablage legt, mit englischen
                      Spaltennamen und Zeilenenden LF.
                        velmora --evaluation familie.car | cut -f 2,8
  --import-csv CSV    Legt das neue Projekt PROJEKT aus den Autos der CSV-Datei
                      an, geprüft wie bei Datei &gt; Aus CSV importieren. Eine
                      vorhandene Datei wird nie ersetzt.
                        velmora --import-csv autos.csv familie.car
  -h, --help          Zeigt diese Hilfe.
                        velmora --help
  -v, --version       Zeigt die Version.
                        velmora --version
  --                  Nimmt das Folgende als Dateinamen, auch einen, der mit
                      „-“ beginnt.
                        velmora --evaluation -- -alt.car

Die Exportoptionen lassen sich kombinieren; jede wird ausgeführt, sobald PROJEKT
gelesen ist. Keine Ausgabe ersetzt je eine Projektdatei.

Rückgabewert: 0 erledigt, 1 ein Fehler (in der Standardfehlerausgabe
gemeldet), 2 falscher Aufruf.
„man velmora“ (auf Englisch) sagt mehr.
</translation>
    </message>
    <message>
        <location line="+45" />
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>folder not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a name in the path is not a folder</source>
        <translation>ein Name im Pfad ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name too long</source>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <location line="+1" />
        <source>too many levels of links</source>
        <translation>zu viele Verknüpfungsebenen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file busy</source>
        <translation>Datei belegt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <location line="+1" />
        <source>already exists</source>
        <translation>existiert bereits</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is closed</source>
        <translation>ist geschlossen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the program reading it has stopped</source>
        <translation>das lesende Programm wurde beendet</translation>
    </message>
    <message>
        <location line="+4" />
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Try 'velmora --help' for more information.
</source>
        <translation>„velmora --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1: already exists; --import-csv makes a new project and never replaces a file.</source>
        <translation>%1: existiert bereits; --import-csv legt ein neues Projekt an und ersetzt nie eine Datei.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: already exists; --import-csv makes the new project's details file and never replaces a file.</source>
        <translation>%1: existiert bereits; --import-csv legt die Detaildatei des neuen Projekts an und ersetzt nie eine Datei.</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../src/core/CsvFile.cpp" line="+317" />
        <source>%1 is not a year from %2 to %3</source>
        <translation>%1 ist kein Jahr von %2 bis %3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not a code from %2 to %3</source>
        <translation>%1 ist kein Code von %2 bis %3</translation>
    </message>
    <message>
        <location line="+7" />
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location line="+1" />
        <source>line feed</source>
        <translation>Zeilenvorschub</translation>
    </message>
    <message>
        <location line="+1" />
        <source>carriage return</source>
        <translation>Wagenrücklauf</translation>
    </message>
    <message>
        <location line="+81" />
        <source>it holds %1 vehicle, but the project has room for %2: a project holds at most %3.</source>
        <translation>Sie enthält %1 Fahrzeug, aber im Projekt ist Platz für %2: Ein Projekt fasst höchstens %3.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it holds %1 vehicles, but the project has room for %2: a project holds at most %3.</source>
        <translation>Sie enthält %1 Fahrzeuge, aber im Projekt ist Platz für %2: Ein Projekt fasst höchstens %3.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>only %1 more</source>
        <translation>nur noch %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no more</source>
        <translation>keine mehr</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it holds no vehicles, only the line that names the columns.</source>
        <translation>Sie enthält keine Fahrzeuge, nur die Zeile mit den Spaltennamen.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>it holds no vehicles: it is empty.</source>
        <translation>Sie enthält keine Fahrzeuge: Sie ist leer.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the column is named twice.</source>
        <translation>Die Spalte ist doppelt benannt.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a quoted name is not closed before the end of the file.</source>
        <translation>Ein Name in Anführungszeichen ist vor dem Dateiende nicht geschlossen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; save it with ',' between cells and '.' in numbers, and import it again.</source>
        <translation>Ihre Zellen sind durch „;“ getrennt, wie Tabellenkalkulationen CSV dort schreiben, wo das Komma das Dezimalzeichen ist; speichern Sie sie mit „,“ zwischen den Zellen und „.“ in Zahlen und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>this line names none of the columns of a Velmora CSV file, such as Description, Year or Price.</source>
        <translation>Diese Zeile nennt keine der Spalten einer Velmora-CSV-Datei, wie Description, Year oder Price.</translation>
    </message>
    <message>
        <location line="+48" />
        <source>%1 holds a control character (%2), which a text may not hold</source>
        <translation>%1 enthält ein Steuerzeichen (%2), das ein Text nicht enthalten darf</translation>
    </message>
    <message>
        <location line="+21" />
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is not an http or https link</source>
        <translation>%1 ist kein http- oder https-Link</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 holds a control character, which a text may not hold</source>
        <translation>%1 enthält ein Steuerzeichen, das ein Text nicht enthalten darf</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+12" />
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="-49" />
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <location line="+18" />
        <source>gives the fuel use again, after %1</source>
        <translation>gibt den Verbrauch nach %1 ein zweites Mal an</translation>
    </message>
    <message>
        <location line="-9" />
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 is not one of %2</source>
        <translation>%1 ist keines von %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 does not match the code %2 in %3</source>
        <translation>%1 passt nicht zum Code %2 in %3</translation>
    </message>
    <message>
        <location line="+12" />
        <source>text follows the closing quote</source>
        <translation>Text folgt auf das schließende Anführungszeichen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a quoted cell is not closed before the end of the file</source>
        <translation>eine Zelle in Anführungszeichen ist vor dem Dateiende nicht geschlossen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it has %1 cells, but the first line names only %2 columns</source>
        <translation>Sie hat %1 Zellen, aber die erste Zeile nennt nur %2 Spalten</translation>
    </message>
    <message>
        <location line="+32" />
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>line %1, %2: </source>
        <translation>Zeile %1, %2: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>cannot be imported, so nothing was added:</source>
        <translation>lässt sich nicht importieren, daher wurde nichts hinzugefügt:</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the file is larger than %1 MB, far more than the vehicles of a project need.</source>
        <translation>Die Datei ist größer als %1 MB, weit mehr, als die Fahrzeuge eines Projekts brauchen.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.</source>
        <translation>Sie ist als UTF-16-Text gespeichert, den ein Import nicht liest; speichern Sie sie als CSV in UTF-8 und importieren Sie sie erneut.</translation>
    </message>
    <message>
        <source>%1 is not a unit an import reads: name the column Mileage (km) for kilometres or Mileage (mi) for miles.</source>
        <translation>%1 ist keine Einheit, die ein Import liest: Nennen Sie die Spalte Mileage (km) für Kilometer oder Mileage (mi) für Meilen.</translation>
    </message>
</context>
<context>
    <name>DealText</name>
    <message>
        <location filename="../src/core/DealText.cpp" line="+76" />
        <source>%1 units</source>
        <translation>%1 Einheiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>, factor %1</source>
        <translation>, Faktor %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1st</source>
        <comment>the first place</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <comment>the 11th, 12th, 13th, 111th... place</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1st</source>
        <comment>the 21st, 31st... place</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1nd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1rd</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>, tied with %1 other</source>
        <translation>, gleichauf mit %1 anderen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>, tied with %1 others</source>
        <translation>, gleichauf mit %1 anderen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>: a best buy</source>
        <translation>: einer der besten Käufe</translation>
    </message>
    <message>
        <location line="+0" />
        <source>: the best buy</source>
        <translation>: der beste Kauf</translation>
    </message>
    <message>
        <location line="+6" />
        <source>unknown code %1, rated as Poor</source>
        <translation>unbekannter Code %1, als „Schlecht“ bewertet</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1% left</source>
        <translation>%1 % übrig</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a %1 model, rated as new</source>
        <translation>Modelljahr %1, als neu bewertet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>this year's model</source>
        <translation>aktuelles Modelljahr</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 year</source>
        <translation>%1 Jahr</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Age: %1</source>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, rated as unused</source>
        <translation>, als unbenutzt bewertet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mileage: %1</source>
        <translation>Laufleistung: %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>How the rating is made</source>
        <translation>So entsteht die Bewertung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Units of value left</source>
        <translation>Verbleibende Werteinheiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asking price</source>
        <translation>Angebotspreis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: %1</source>
        <translation>Reifen: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Body: %1</source>
        <translation>Karosserie: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Drivetrain: %1</source>
        <translation>Antrieb: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reliability: %1</source>
        <translation>Zuverlässigkeit: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, %1 %2 %3 of age</source>
        <translation>, %1 %2 %3 nach Alter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Accessories (credit)</source>
        <translation>Zubehör (Gutschrift)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Effective cost</source>
        <translation>Effektive Kosten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating: %1 %2 %3</source>
        <translation>Bewertung: %1 %2 %3</translation>
    </message>
    <message>
        <location line="+19" />
        <source>save %1</source>
        <translation>%1 sparen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 to spare</source>
        <translation>%1 Spielraum</translation>
    </message>
    <message>
        <location line="+8" />
        <source>What to offer</source>
        <translation>Was Sie bieten können</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is the only car of the project, so it is the best buy at any price. Add the other cars you are looking at to compare them.</source>
        <translation>Es ist das einzige Auto im Projekt und damit zu jedem Preis der beste Kauf. Fügen Sie die anderen Autos hinzu, die Sie sich ansehen, um sie zu vergleichen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Best buy at %1 or less</source>
        <translation>Bester Kauf bei %1 oder weniger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy up to %1</source>
        <translation>Bleibt bis %1 der beste Kauf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy at any price.</source>
        <translation>Bleibt zu jedem Preis der beste Kauf.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not be the best buy: %1.</source>
        <translation>Selbst geschenkt wäre es nicht der beste Kauf: %1.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its penalties less accessories, %1, over its %2 of value still rate it %3, above the best of the others, %4</source>
        <translation>seine Zuschläge abzüglich des Zubehörs, %1, ergeben auf %2 Wert noch eine Bewertung von %3, mehr als die beste der anderen, %4</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Best third at %1 or less</source>
        <translation>Bestes Drittel bei %1 oder weniger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third up to %1</source>
        <translation>Bleibt bis %1 im besten Drittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third at any price.</source>
        <translation>Bleibt zu jedem Preis im besten Drittel.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not reach the best third: %1.</source>
        <translation>Selbst geschenkt käme es nicht ins beste Drittel: %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it would rate %1, above the best third's limit of %2</source>
        <translation>seine Bewertung läge bei %1, über der Grenze des besten Drittels von %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Best third</source>
        <translation>Bestes Drittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average (middle third)</source>
        <translation>Mittel (mittleres Drittel)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst third</source>
        <translation>Schlechtestes Drittel</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No car on this row</source>
        <translation>Kein Auto in dieser Zeile</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Click Add Vehicle to enter the first car you are looking at. This pane then shows how its rating is made and what to offer for it.</source>
        <translation>Klicken Sie auf „Hinzufügen“, um das erste Auto einzugeben, das Sie sich ansehen. Dieser Bereich zeigt dann, wie seine Bewertung entsteht und was Sie dafür bieten können.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Click a car in the list to see how its rating is made and what to offer for it, or click Add Vehicle to enter another.</source>
        <translation>Klicken Sie auf ein Auto in der Liste, um zu sehen, wie seine Bewertung entsteht und was Sie dafür bieten können, oder klicken Sie auf „Hinzufügen“, um ein weiteres einzugeben.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Car in row %1</source>
        <translation>Auto in Zeile %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 a unit</source>
        <translation>%1 je Einheit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Band</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Mileage (km): %1</source>
        <translation>Laufleistung (km): %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/platform/Command.cpp" line="+16" />
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="+60" />
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <location filename="../src/platform/InOutError.cpp" line="+17" />
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <location line="+1" />
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <location filename="../src/core/GridText.cpp" line="+14" />
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rating (cost/unit)</source>
        <translation>Bewertung (Kosten/Einheit)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Laufleistung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Body</source>
        <translation>Karosserie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Drivetrn.</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Reliabilty</source>
        <translation>Zuverl.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Access.</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Best</source>
        <translation>Gut</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Laufleistung (km)</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <location filename="../src/core/Json.cpp" line="+23" />
        <source>the file is not UTF-8 text from here on</source>
        <translation>Ab hier ist die Datei kein UTF-8-Text</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file is empty: it holds no value</source>
        <translation>Die Datei ist leer: Sie enthält keinen Wert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>more follows the end of the value</source>
        <translation>Nach dem Ende des Werts folgt noch etwas</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+164" />
        <source>a value is not JSON here</source>
        <translation>Hier steht ein Wert, der kein JSON ist</translation>
    </message>
    <message>
        <location line="-158" />
        <source>the values nest more than %1 deep</source>
        <translation>Die Werte sind mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file ends where a value should be</source>
        <translation>Die Datei endet, wo ein Wert stehen müsste</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+14" />
        <source>the file ends inside an object: a '}' is missing</source>
        <translation>Die Datei endet innerhalb eines Objekts: Es fehlt „}“</translation>
    </message>
    <message>
        <location line="-13" />
        <source>a member's name in quotes is missing</source>
        <translation>Es fehlt der Name eines Felds in Anführungszeichen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the member "%1" is named twice</source>
        <translation>Das Feld „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a ':' is missing after a member's name</source>
        <translation>Nach dem Namen eines Felds fehlt „:“</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a ',' or '}' is missing</source>
        <translation>Es fehlt „,“ oder „}“</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the file ends inside a list: a ']' is missing</source>
        <translation>Die Datei endet innerhalb einer Liste: Es fehlt „]“</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a ',' or ']' is missing</source>
        <translation>Es fehlt „,“ oder „]“</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+10" />
        <source>an escape \u needs four hexadecimal digits</source>
        <translation>Eine Escape-Sequenz \u braucht vier Hexadezimalziffern</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+5" />
        <location line="+6" />
        <source>an escape stands for half a character</source>
        <translation>Eine Escape-Sequenz steht für ein halbes Zeichen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file ends inside a text: a '"' is missing</source>
        <translation>Die Datei endet innerhalb eines Texts: Es fehlt „"“</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a text holds a control character that is not written as an escape</source>
        <translation>Ein Text enthält ein Steuerzeichen, das nicht als Escape-Sequenz geschrieben ist</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file ends inside a text</source>
        <translation>Die Datei endet innerhalb eines Texts</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a text holds an escape JSON does not know</source>
        <translation>Ein Text enthält eine Escape-Sequenz, die JSON nicht kennt</translation>
    </message>
    <message>
        <location line="+24" />
        <source>a number has no digits after its '.'</source>
        <translation>Eine Zahl hat keine Ziffern nach ihrem „.“</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a number has no digits in its exponent</source>
        <translation>Eine Zahl hat keine Ziffern im Exponenten</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a number is too large</source>
        <translation>Eine Zahl ist zu groß</translation>
    </message>
    <message>
        <location line="+98" />
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>OwnershipText</name>
    <message>
        <location filename="../src/core/OwnershipText.cpp" line="+36" />
        <source>Owning it for 1 year</source>
        <translation>Kosten bei einem Jahr Haltedauer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Owning it for %1 years</source>
        <translation>Kosten bei %1 Jahren Haltedauer</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 km a year: %2 years old with %3 km at the end.</source>
        <translation>%1 km pro Jahr: am Ende %2 Jahre alt, mit %3 km Laufleistung.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 miles a year: %2 years old with %3 miles at the end.</source>
        <translation>%1 Meilen pro Jahr: am Ende %2 Jahre alt, mit %3 Meilen Laufleistung.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fuel: no fuel price set in the assumptions</source>
        <translation>Kraftstoff: kein Kraftstoffpreis in den Annahmen festgelegt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: no fuel use given in the details</source>
        <translation>Kraftstoff: kein Verbrauch in den Details angegeben</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fuel: %1 L/100 km at %2 a litre</source>
        <translation>Kraftstoff: %1 l/100 km zu %2 je Liter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: %1 mpg at %2 a gallon</source>
        <translation>Kraftstoff: %1 mpg zu %2 je Gallone</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Loan interest: no loan</source>
        <translation>Zinsen: keine Finanzierung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: nothing borrowed</source>
        <translation>Zinsen: nichts finanziert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: %1 of %2 months at %3% APR on %4</source>
        <translation>Zinsen: %1 von %2 Monaten bei %3 % eff. Jahreszins auf %4</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Depreciation: %1 units now, %2 then</source>
        <translation>Wertverlust: heute %1 Einheiten, am Ende %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>left out</source>
        <translation>nicht berücksichtigt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: %1 a year</source>
        <translation>Versicherung: %1 pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: not given</source>
        <translation>Versicherung: nicht angegeben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and tax: %1 a year</source>
        <translation>Kfz-Steuer und Gebühren: %1 pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fees and tax: not given</source>
        <translation>Kfz-Steuer und Gebühren: nicht angegeben</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upkeep: %1 a year</source>
        <translation>Wartung: %1 pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upkeep: not given</source>
        <translation>Wartung: nicht angegeben</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost of ownership</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per year</source>
        <translation>Pro Jahr</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Per km</source>
        <translation>Pro km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Per mile</source>
        <translation>Pro Meile</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Listing, VIN and notes</source>
        <translation>Inserat, FIN und Notizen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>None yet: click Details to keep them with the car.</source>
        <translation>Noch keine: Mit „Details...“ halten Sie sie beim Fahrzeug fest.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Listing:</source>
        <translation>Inserat:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>VIN, check digit right</source>
        <translation>FIN, Prüfziffer stimmt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN (doubtful)</source>
        <translation>FIN (zweifelhaft)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN</source>
        <translation>FIN</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The VIN has the form of one, and its check digit is right.</source>
        <translation>Die FIN ist formal gültig, und ihre Prüfziffer stimmt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN has the form of one. Its check digit is not checked: only North American VINs (beginning with 1 to 5) must have one.</source>
        <translation>Die FIN ist formal gültig. Ihre Prüfziffer bleibt ungeprüft: Nur nordamerikanische FINs (beginnend mit 1 bis 5) müssen eine haben.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The VIN is doubtful: it has %1 characters, and a VIN has 17.</source>
        <translation>Die FIN ist zweifelhaft: Sie hat %1 Zeichen, eine FIN hat aber 17.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: it holds an I, O or Q, which no VIN does.</source>
        <translation>Die FIN ist zweifelhaft: Sie enthält ein I, O oder Q, was in keiner FIN vorkommt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN is doubtful: it holds a character other than the digits and letters a VIN is made of.</source>
        <translation>Die FIN ist zweifelhaft: Sie enthält ein Zeichen, das nicht zu den Ziffern und Buchstaben einer FIN gehört.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: its 9th character, the check digit, should be %1.</source>
        <translation>Die FIN ist zweifelhaft: Ihr 9. Zeichen, die Prüfziffer, müsste %1 sein.</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../src/output/PrintedReport.cpp" line="+59" />
        <source>No printer is set up on this computer, so the report is saved as a PDF file. To print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher wird der Bericht als PDF-Datei gespeichert. Um auf Papier zu drucken, fügen Sie in den Druckereinstellungen des Systems einen Drucker hinzu.</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Vehicle #: </source>
        <translation>Fahrzeug Nr.: </translation>
    </message>
    <message>
        <location line="+11" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>VELMORA-BEWERTUNG</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Project: </source>
        <translation>Projekt: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Date: </source>
        <translation>  Datum: </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Description: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make: </source>
        <translation>Marke: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Model: </source>
        <translation>  Modell: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Year: </source>
        <translation>  Baujahr: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price: </source>
        <translation>Preis: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Mileage: </source>
        <translation>    Laufleistung: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Rating: </source>
        <translation>    Bewertung: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: </source>
        <translation>Reifen: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Body: </source>
        <translation> Karosserie: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Engine: </source>
        <translation> Motor: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> DriveTrain: </source>
        <translation> Antrieb: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Overall: </source>
        <translation> Zuverlässigkeit: </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessories: </source>
        <translation>Zubehör: </translation>
    </message>
    <message>
        <location line="+2" />
        <source> None</source>
        <translation> Keines</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>    Mileage (km): </source>
        <translation>    Laufleistung (km): </translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <location filename="../src/core/ProjectFile.cpp" line="+12" />
        <source>price</source>
        <translation>der Preis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>mileage</source>
        <translation>die Laufleistung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>accessory value</source>
        <translation>der Zubehörwert</translation>
    </message>
    <message>
        <location line="+15" />
        <source>has a damaged vehicle %1: its %2 %3.</source>
        <translation>enthält einen fehlerhaften Eintrag für Fahrzeug %1: %2 %3.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>holds %1 vehicles; a project holds at most %2.</source>
        <translation>enthält %1 Fahrzeuge; ein Projekt fasst höchstens %2.</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+88" />
        <source>is not a Velmora details file, so the project's details do not replace it</source>
        <translation>ist keine Velmora-Detaildatei, daher ersetzen die Details des Projekts sie nicht</translation>
    </message>
    <message>
        <location line="+6" />
        <source>holds a Velmora project; its details never replace a project file</source>
        <translation>enthält ein Velmora-Projekt; seine Details ersetzen nie eine Projektdatei</translation>
    </message>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+62" />
        <source>is the project itself; an export never replaces a project file</source>
        <translation>ist das Projekt selbst; ein Export ersetzt nie eine Projektdatei</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project; an export never replaces a project file</source>
        <translation>enthält ein Velmora-Projekt; ein Export ersetzt nie eine Projektdatei</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project's details; an export never replaces them</source>
        <translation>enthält die Details eines Velmora-Projekts; ein Export ersetzt sie nie</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../src/widgets/SpinButtons.cpp" line="+400" />
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/output/ReportTexts.cpp" line="+14" />
        <source>Velmora evaluation</source>
        <translation>Velmora-Bewertung</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1/Unit</source>
        <translation>%1/Einheit</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <location filename="../src/core/Sidecar.cpp" line="+124" />
        <source>cannot be read: its %1 is not a number.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a text.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist kein Text.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a list.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist keine Liste.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not an object.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>cannot be read: its %1 is %2, not a number from %3 to %4.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist %2, keine Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be read: its %1 is %2, not a whole number.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist %2, keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+164" />
        <source>cannot be read: its %1 is missing.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 fehlt.</translation>
    </message>
    <message>
        <location line="-148" />
        <source>cannot be read: its %1 is longer than %2 characters.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>cannot be read: its %1 is "%2", not an http or https link.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist „%2“, kein http- oder https-Link.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text without control characters.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist „%2“, kein Text ohne Steuerzeichen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text whose only control characters are line breaks and tabs.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 ist „%2“, kein Text, dessen einzige Steuerzeichen Zeilenumbrüche und Tabulatoren sind.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" in "%2"</source>
        <translation>„%1“ in „%2“</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" in "%2" of "%3"</source>
        <translation>„%1“ in „%2“ von „%3“</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be read: its %1 holds more than %2 cars.</source>
        <translation>lässt sich nicht lesen: Das Feld %1 enthält mehr als %2 Fahrzeuge.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot be read: its item %1 of "%2" is not an object.</source>
        <translation>lässt sich nicht lesen: Eintrag %1 von „%2“ ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" in item %2 of "%3"</source>
        <translation>„%1“ in Eintrag %2 von „%3“</translation>
    </message>
    <message>
        <location line="+44" />
        <source>cannot be read: it is larger than %1 MB.</source>
        <translation>lässt sich nicht lesen: Sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot be read: it is not JSON text (%1).</source>
        <translation>lässt sich nicht lesen: Sie ist kein JSON-Text (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>cannot be read: it is not a Velmora details file.</source>
        <translation>lässt sich nicht lesen: Sie ist keine Velmora-Detaildatei.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1"</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: it was written by a later Velmora (details version %1; this one reads version %2).</source>
        <translation>lässt sich nicht lesen: Sie stammt von einer neueren Velmora-Version (Detailversion %1; diese liest Version %2).</translation>
    </message>
    <message>
        <location line="+66" />
        <source>A car without description</source>
        <translation>Fahrzeug ohne Beschreibung</translation>
    </message>
</context>
<context>
    <name>TAssumptionsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="+249" />
        <source>Assumptions</source>
        <translation>Annahmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What every car of the project is reckoned to cost to own.</source>
        <translation>Diese Annahmen gelten für die Kosten aller Fahrzeuge des Projekts.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Years of ownership:</source>
        <translation>Halte&amp;dauer (Jahre):</translation>
    </message>
    <message>
        <location line="+7" />
        <source>not set: fuel is left out</source>
        <translation>nicht festgelegt: Kraftstoff bleibt unberücksichtigt</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Loan</source>
        <translation>&amp;Finanzierung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Down &amp;payment (%):</source>
        <translation>&amp;Anzahlung (%):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;APR (%):</source>
        <translation>&amp;Effektiver Jahreszins (%):</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Months:</source>
        <translation>&amp;Laufzeit (Monate):</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Distance a year (km):</source>
        <translation>&amp;Jahresfahrleistung (km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Distance a year (miles):</source>
        <translation>&amp;Jahresfahrleistung (Meilen):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fuel price a litre:</source>
        <translation>&amp;Kraftstoffpreis je Liter:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel price a gallon:</source>
        <translation>&amp;Kraftstoffpreis je Gallone:</translation>
    </message>
    <message>
        <location line="+22" />
        <source>The distance a year</source>
        <translation>Die Jahresfahrleistung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give the distance a year: 0 or more.</source>
        <translation>Geben Sie die Jahresfahrleistung an: 0 oder mehr.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The fuel price</source>
        <translation>Der Kraftstoffpreis</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The down payment</source>
        <translation>Die Anzahlung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The APR</source>
        <translation>Der effektive Jahreszins</translation>
    </message>
</context>
<context>
    <name>TCarAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+27" />
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Velmora program icon</source>
        <translation>Programmsymbol von Velmora</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Velmora Project</source>
        <translation>Das Velmora-Projekt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Free software for people shopping for a used car, rating every candidate by what it costs for the value it has left</source>
        <translation>Freie Software für alle, die einen Gebrauchtwagen suchen: Sie bewertet jeden Kandidaten danach, was er für den ihm verbleibenden Wert kostet</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The help is in English.</source>
        <translation>Die Hilfe ist auf Englisch.</translation>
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
        <translation>Fahrzeugdetails</translation>
    </message>
    <message>
        <location line="+13" />
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Listing link:</source>
        <translation>&amp;Link zum Inserat:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;VIN:</source>
        <translation>&amp;FIN:</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&amp;Insurance a year:</source>
        <translation>&amp;Versicherung pro Jahr:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and &amp;tax a year:</source>
        <translation>Kfz-&amp;Steuer und Gebühren pro Jahr:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Upkeep a year:</source>
        <translation>&amp;Wartung pro Jahr:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A car without description</source>
        <translation>Fahrzeug ohne Beschreibung</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Fuel use (L/100 km):</source>
        <translation>Ver&amp;brauch (l/100 km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel use (mpg):</source>
        <translation>Ver&amp;brauch (mpg):</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The listing link must be a web address that begins with http:// or https://, such as https://cars.example/123.</source>
        <translation>Der Link zum Inserat muss eine Webadresse sein, die mit http:// oder https:// beginnt, etwa https://cars.example/123.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The fuel use</source>
        <translation>Der Verbrauch</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The insurance a year</source>
        <translation>Der Betrag für die Versicherung pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The fees and tax a year</source>
        <translation>Der Betrag für Kfz-Steuer und Gebühren pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upkeep a year</source>
        <translation>Der Betrag für die Wartung pro Jahr</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The notes may hold at most %1 characters.</source>
        <translation>Die Notizen dürfen höchstens %1 Zeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>TCarEditDlg</name>
    <message>
        <location filename="../src/entry/VehicleWizard.cpp" line="+27" />
        <source>Vehicle Entry Wizard</source>
        <translation>Assistent zur Fahrzeugeingabe</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+80" />
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the price</source>
        <translation>der Preis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the mileage</source>
        <translation>die Laufleistung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the value of accessory %1</source>
        <translation>der Wert von Zubehör %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This vehicle cannot be rated: %1 on the page "%2" must be between %3.</source>
        <translation>Dieses Fahrzeug lässt sich nicht bewerten: %1 auf der Seite „%2“ muss zwischen %3 liegen.</translation>
    </message>
    <message>
        <location line="+201" />
        <source>No Model Specified
Enter name to search for in
the "Model Name" box.</source>
        <translation>Kein Modell angegeben
Geben Sie den zu suchenden Namen
im Feld „Modell“ ein.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Matches Not Found</source>
        <translation>Keine Treffer gefunden</translation>
    </message>
    <message>
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Vechicle Description</source>
        <translation>Fahrzeugbeschreibung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter a short description of the vehicle. Just enter a few words to help you remember the vehicle.</source>
        <translation>Geben Sie eine kurze Beschreibung des Fahrzeugs ein. Ein paar Worte genügen, damit Sie sich an das Fahrzeug erinnern.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Makes and Models</source>
        <translation>Marken und Modelle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the Make and Model of the vehicle. You can select them from the lists. If they are not in the list, click on the box and type in the correct Make and Model.</source>
        <translation>Wählen Sie Marke und Modell des Fahrzeugs. Sie können sie aus den Listen wählen. Stehen sie nicht in der Liste, klicken Sie in das Feld und geben Sie Marke und Modell ein.</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+7" />
        <source>Make Name</source>
        <translation>Marke</translation>
    </message>
    <message>
        <location line="-6" />
        <location line="+8" />
        <source>List of Makes</source>
        <translation>Liste der Marken</translation>
    </message>
    <message>
        <location line="-7" />
        <location line="+9" />
        <source>Model Name</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="-8" />
        <location line="+10" />
        <source>List of Models</source>
        <translation>Liste der Modelle</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Search By Model</source>
        <translation>Nach Modell suchen</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Vehicle Year</source>
        <translation>Baujahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle date. You can use the up and down arrows to change the date.</source>
        <translation>Geben Sie das Baujahr ein. Mit den Pfeilen nach oben und unten ändern Sie es.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Vehicle Price</source>
        <translation>Fahrzeugpreis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter the asking price of the vehicle. The up and down arrows will change the price in %1 increments.</source>
        <translation>Geben Sie den Angebotspreis des Fahrzeugs ein. Die Pfeile nach oben und unten ändern den Preis in Schritten von %1.</translation>
    </message>
    <message>
        <source>Vehicle Mileage (km)</source>
        <translation>Laufleistung (km)</translation>
    </message>
    <message>
        <source>Enter vehicle mileage in kilometres. The up and down arrow buttons will change the mileage in increments of %1 km.</source>
        <translation>Geben Sie die Laufleistung des Fahrzeugs in Kilometern ein. Die Pfeiltasten nach oben und unten ändern sie in Schritten von %1 km.</translation>
    </message>
    <message>
        <source>Value (%1)</source>
        <translation>Wert (%1)</translation>
    </message>
    <message>
        <source>Value %1 (%2)</source>
        <translation>Wert %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Vehicle Mileage</source>
        <translation>Laufleistung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle mileage. The up and down arrow buttons will change the mileage increments of 500</source>
        <translation>Geben Sie die Laufleistung des Fahrzeugs ein. Die Pfeiltasten nach oben und unten ändern sie in Schritten von 500.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fair</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Tire Wear</source>
        <translation>Zustand der Reifen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select remaining tire life. If you don't have an estimate, select 50%.</source>
        <translation>Wählen Sie, wie viel Profil die Reifen noch haben. Ohne Einschätzung wählen Sie 50 %.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remaining Life</source>
        <translation>Restprofil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>100% - New</source>
        <translation>100 % – neu</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  75% - Remaining</source>
        <translation>  75 % übrig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  50% - Remaining</source>
        <translation>  50 % übrig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  25% - Remaining</source>
        <translation>  25 % übrig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>    0% - Worn out</source>
        <translation>    0 % – abgefahren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body Condition</source>
        <translation>Zustand der Karosserie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a body condition. If you don't have an estimate, select "average."</source>
        <translation>Wählen Sie den Zustand der Karosserie. Ohne Einschätzung wählen Sie „Mittel“.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <location line="+5" />
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="-10" />
        <source>New/Restored</source>
        <translation>Neu/Restauriert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Engine Condition</source>
        <translation>Zustand des Motors</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an estimate, select "average." </source>
        <translation>Wählen Sie den Zustand des Motors. Eine Werkstatt sollte ihn einschätzen können. Ohne Einschätzung wählen Sie „Mittel“. </translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+5" />
        <source>New/Rebuilt</source>
        <translation>Neu/Überholt</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Drivetrain Condition</source>
        <translation>Zustand des Antriebs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't have an estimate, select "Average." </source>
        <translation>Wählen Sie den Zustand von Getriebe und Antriebsstrang. Eine Werkstatt kann ihn einschätzen. Ohne Einschätzung wählen Sie „Mittel“. </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reliability Rating</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an estimate, select "Average."</source>
        <translation>Wählen Sie, wie zuverlässig das Modell ist. Nutzen Sie Pannenstatistiken und Testberichte aus Zeitschriften und dem Internet. Ohne Einschätzung wählen Sie „Mittel“.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rating</source>
        <translation>Einstufung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Excellent</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter information about accessories that add to the value of the vehicle. </source>
        <translation>Geben Sie Zubehör an, das den Wert des Fahrzeugs erhöht. </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessory</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Accessory %1</source>
        <translation>Zubehör %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Vehicle Price (%1)</source>
        <translation>Fahrzeugpreis (%1)</translation>
    </message>
</context>
<context>
    <name>TCarOptionsDlg</name>
    <message>
        <location filename="../src/welcome/OptionsDialog.cpp" line="+23" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show Welcome Wizard</source>
        <translation>Willkommens-Assistenten anzeigen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lan&amp;guage:</source>
        <translation>Sp&amp;rache:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The desktop's language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Standard colours</source>
        <translation>S&amp;tandardfarben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>C&amp;lassic colours</source>
        <translation>&amp;Klassische Farben</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High-co&amp;ntrast colours</source>
        <translation>Hoher Ko&amp;ntrast</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Velmora speaks the language you chose when it starts again.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start von Velmora.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>&amp;Miles</source>
        <translation>&amp;Meilen</translation>
    </message>
    <message>
        <source>&amp;Kilometres</source>
        <translation>K&amp;ilometer</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>&amp;Währungssymbol</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>"%1" cannot be a currency symbol: a symbol has one to eight characters, none of them a digit.</source>
        <translation>„%1“ kann kein Währungssymbol sein: Ein Symbol hat ein bis acht Zeichen, darunter keine Ziffer.</translation>
    </message>
</context>
<context>
    <name>TDealBrowser</name>
    <message>
        <location filename="../src/app/DealPane.cpp" line="+150" />
        <source>Deal details</source>
        <translation>Kaufdetails</translation>
    </message>
    <message>
        <location line="+61" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TDealPane</name>
    <message>
        <location line="+12" />
        <source>Deal Details</source>
        <translation>Kaufdetails</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Assumptions...</source>
        <translation>Annahmen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Listing</source>
        <translation>Inserat öffnen</translation>
    </message>
</context>
<context>
    <name>THelpBrowser</name>
    <message>
        <location filename="../src/help/HelpBrowser.cpp" line="+20" />
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This page is not in the help file&lt;/h2&gt;&lt;p&gt;The help file has no page named &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Diese Seite steht nicht in der Hilfedatei&lt;/h2&gt;&lt;p&gt;Die Hilfedatei hat keine Seite namens &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/help/HelpWindow.cpp" line="+70" />
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+54" />
        <source>&amp;Type in the keyword to find:</source>
        <translation>Gesuchtes &amp;Stichwort:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Such&amp;begriffe:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;List Topics</source>
        <translation>Themen a&amp;uflisten</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+118" />
        <source>1 topic found</source>
        <translation>1 Thema gefunden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 topics found</source>
        <translation>%1 Themen gefunden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Topic</source>
        <translation>Thema drucken</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../src/platform/IniFile.cpp" line="+74" />
        <source>Unable to write to %1</source>
        <translation>In %1 lässt sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <location filename="../src/app/CsvCommands.cpp" line="+20" />
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>CSV-Dateien|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 was written, but an import of it would refuse these vehicles:</source>
        <translation>%1 wurde geschrieben, aber ein Import davon würde diese Fahrzeuge ablehnen:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <location filename="../src/app/DealCommands.cpp" line="+44" />
        <source>&amp;Deal Details</source>
        <translation>&amp;Kaufdetails</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+151" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+133" />
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+1" />
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Redo %1</source>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+187" />
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+0" />
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+77" />
        <source>This project already holds %1 vehicles, the most a project can hold.</source>
        <translation>Dieses Projekt enthält bereits %1 Fahrzeuge, mehr fasst ein Projekt nicht.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Do Really Want To Delete: </source>
        <translation>Wirklich löschen: </translation>
    </message>
    <message>
        <location filename="../src/app/MainWindowLayout.cpp" line="-266" />
        <source>Add Vehicle</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Edit Vehicle</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort Ratings</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Ratings</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Ratings</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Best</source>
        <translation>Gut</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open Project...</source>
        <translation>Projekt ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reopen Project</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save Project &amp;As...</source>
        <translation>Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Welcome Wizard...</source>
        <translation>&amp;Willkommens-Assistent...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Add New Vehicle...</source>
        <translation>Neues Fahrzeug hin&amp;zufügen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit Vehilce...</source>
        <translation>Fahrzeug &amp;bearbeiten...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Vechile</source>
        <translation>Fahrzeug &amp;löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Car Deta&amp;ils...</source>
        <translation>Fahrzeug&amp;details...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ownership Assum&amp;ptions...</source>
        <translation>Annahmen zu den &amp;Unterhaltskosten...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sort Ratings</source>
        <translation>Bewertungen &amp;sortieren</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Rating &amp;Chart</source>
        <translation>Bewertungs&amp;diagramm</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Program Options...</source>
        <translation>&amp;Programmoptionen...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;How to Use Help</source>
        <translation>&amp;Benutzung der Hilfe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <location line="+28" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Vehicle ratings</source>
        <translation>Fahrzeugbewertungen</translation>
    </message>
    <message>
        <location line="+30" />
        <source> Cars:</source>
        <translation> Autos:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of vehicles</source>
        <translation>Anzahl der Fahrzeuge</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Best:</source>
        <translation> Beste:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Best rating</source>
        <translation>Beste Bewertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Worst:</source>
        <translation>  Schlechteste:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst rating</source>
        <translation>Schlechteste Bewertung</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Modified:</source>
        <translation> Geändert:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+83" />
        <source>%1

The project opened without the details kept there: listing links, VINs, notes, running costs and assumptions. The file is left as it is; when the project is saved, a copy of it is kept as %2.bak.</source>
        <translation>%1

Das Projekt wurde ohne die dort gespeicherten Details geöffnet: Links zu Inseraten, FINs, Notizen, laufende Kosten und Annahmen. Die Datei bleibt unverändert; beim Speichern des Projekts wird eine Kopie davon als %2.bak aufbewahrt.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 keeps the details of a car that is not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 enthält die Details eines Fahrzeugs, das nicht im Projekt ist:%2

Sie bleiben in der Datei und werden mit dem Projekt wieder gespeichert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 keeps the details of %3 cars that are not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 enthält die Details von %3 Fahrzeugen, die nicht im Projekt sind:%2

Sie bleiben in der Datei und werden mit dem Projekt wieder gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+81" />
        <source>Open Car Rating File</source>
        <translation>Bewertungsdatei öffnen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car|All Files|*.*</source>
        <translation>Bewertungsdateien|*.car|Alle Dateien|*.*</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Save Car Rating As</source>
        <translation>Bewertung speichern unter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car</source>
        <translation>Bewertungsdateien|*.car</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save Changes To %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <location filename="../src/app/OwnershipCommands.cpp" line="+35" />
        <source>The desktop has no browser to open the listing with:
%1</source>
        <translation>Auf dem System ist kein Browser eingerichtet, der das Inserat öffnen könnte:
%1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The listing link is not an http or https address, so it is not opened:
%1</source>
        <translation>Der Link zum Inserat ist keine http- oder https-Adresse und wird daher nicht geöffnet:
%1</translation>
    </message>
</context>
<context>
    <name>TOwnershipDialogs</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-177" />
        <source>%1 must be a number from %2 to %3, or left empty.</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein oder leer bleiben.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No printer is set up on this computer. The report can be saved as a PDF file; to print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet. Der Bericht lässt sich als PDF-Datei speichern; um auf Papier zu drucken, fügen Sie in den Druckereinstellungen des Systems einen Drucker hinzu.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pa&amp;per:</source>
        <translation>&amp;Papier:</translation>
    </message>
</context>
<context>
    <name>TPrinterChannel</name>
    <message>
        <location filename="../src/platform/PrinterChannel.cpp" line="+71" />
        <source>The printer is already printing</source>
        <translation>Der Drucker druckt bereits</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The print job could not be started</source>
        <translation>Der Druckauftrag ließ sich nicht starten</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The printer is not printing</source>
        <translation>Der Drucker druckt nicht</translation>
    </message>
    <message>
        <location line="+67" />
        <source>The printer could not start a new page</source>
        <translation>Der Drucker konnte keine neue Seite beginnen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The printer stopped printing</source>
        <translation>Der Drucker hat den Druck abgebrochen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The printer reported an error</source>
        <translation>Der Drucker hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The report could not be handed to the printer "%1": %2. Nothing was printed.</source>
        <translation>Der Bericht ließ sich nicht an den Drucker „%1“ übergeben: %2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The print job could not be finished</source>
        <translation>Der Druckauftrag ließ sich nicht abschließen</translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <location filename="../src/document/ProjectDocument.cpp" line="+8" />
        <source>Add Vehicle</source>
        <translation>Fahrzeug hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Vehicle</source>
        <translation>Fahrzeug bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Vehicle</source>
        <translation>Fahrzeug löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sort Ratings</source>
        <translation>Bewertungen sortieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Details</source>
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Assumptions</source>
        <translation>Annahmen bearbeiten</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>TQtExtras</name>
    <message>
        <location filename="../src/platform/QtExtras.cpp" line="+27" />
        <source>Printing and SVG pictures need %1, which could not be loaded: %2</source>
        <translation>Zum Drucken und für SVG-Bilder wird %1 gebraucht, das sich nicht laden ließ: %2</translation>
    </message>
</context>
<context>
    <name>TRatingChart</name>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+42" />
        <source>%1 a year</source>
        <translation>%1 pro Jahr</translation>
    </message>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+81" />
        <source>Best up to %1</source>
        <translation>Gut bis %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Worst from %1</source>
        <translation>Schlecht ab %1</translation>
    </message>
    <message>
        <location line="+80" />
        <source>%1, %2, %3 a year, %4 band</source>
        <translation>%1, %2, %3 pro Jahr, Bereich %4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, cheapest to own</source>
        <translation>, geringste Gesamtkosten</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1, %2, %3 per unit, %4 band</source>
        <translation>%1, %2, %3 je Einheit, Bereich %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, best buy</source>
        <translation>, bester Kauf</translation>
    </message>
    <message>
        <location line="+28" />
        <source>No vehicles to chart yet.</source>
        <translation>Noch keine Fahrzeuge für das Diagramm.</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+120" />
        <source>Rating chart</source>
        <translation>Bewertungsdiagramm</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One bar per vehicle, the best rating first</source>
        <translation>Ein Balken je Fahrzeug, die beste Bewertung zuerst</translation>
    </message>
    <message>
        <location line="-1" />
        <source>One bar per vehicle, the lowest cost of ownership a year first</source>
        <translation>Ein Balken je Fahrzeug, die geringsten Gesamtkosten pro Jahr zuerst</translation>
    </message>
</context>
<context>
    <name>TRatingChartDock</name>
    <message>
        <location filename="../src/app/RatingChartDock.cpp" line="+26" />
        <source>Rating Chart</source>
        <translation>Bewertungsdiagramm</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save Chart As...</source>
        <translation>Diagramm speichern unter...</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rating (cost/unit)</source>
        <translation>Bewertung (Kosten/Einheit)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost per year</source>
        <translation>Kosten pro Jahr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <location line="+47" />
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PNG Images|*.png|SVG Images|*.svg</source>
        <translation>PNG-Bilder|*.png|SVG-Bilder|*.svg</translation>
    </message>
    <message>
        <location line="+6" />
        <source> chart.png</source>
        <comment>file name after the project's</comment>
        <translation> Diagramm.png</translation>
    </message>
</context>
<context>
    <name>TRecentFilesMenu</name>
    <message>
        <location filename="../src/widgets/RecentFilesMenu.cpp" line="+115" />
        <source>Unable to access: %1
You may not permission to access the Windows folder</source>
        <translation>Kein Zugriff auf %1
Sie haben möglicherweise keine Berechtigung für diesen Ordner</translation>
    </message>
</context>
<context>
    <name>TWelcomeDlg</name>
    <message>
        <location filename="../src/welcome/WelcomeDialog.cpp" line="+30" />
        <source>Welcome To Velmora</source>
        <translation>Willkommen bei Velmora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open Your Last Project</source>
        <translation>Letztes Projekt öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create New Project</source>
        <translation>Neues Projekt anlegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open An Existing Project</source>
        <translation>Vorhandenes Projekt öffnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Don't Show This Screen Again</source>
        <translation>Dieses Fenster nicht mehr zeigen</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <location filename="../src/core/ValueLimits.cpp" line="+39" />
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not a finite number</source>
        <translation>ist keine endliche Zahl</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not between %1</source>
        <translation>liegt nicht zwischen %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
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
        <translation>Schlecht</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+4" />
        <source>Fair</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+4" />
        <source>Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <location line="-3" />
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Excellent</source>
        <translation>Sehr gut</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <location filename="../src/platform/WholeFile.cpp" line="+62" />
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <location line="+1" />
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <location line="+29" />
        <source>is %1, not a file</source>
        <translation>ist %1, keine Datei</translation>
    </message>
    <message>
        <location line="+189" />
        <source>is a named pipe that no program reads from</source>
        <translation>ist eine benannte Pipe, aus der kein Programm liest</translation>
    </message>
    <message>
        <location line="+73" />
        <location line="+20" />
        <source>is a link to %1, which does not exist</source>
        <translation>ist eine Verknüpfung auf %1, das nicht existiert</translation>
    </message>
</context>
</TS>
