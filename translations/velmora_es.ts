<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BandColors</name>
    <message>
        <location filename="../src/core/BandColors.cpp" line="+92" />
        <source>best buy</source>
        <translation>mejor compra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>average</source>
        <translation>media</translation>
    </message>
    <message>
        <location line="+1" />
        <source>worst</source>
        <translation>peor</translation>
    </message>
</context>
<context>
    <name>CarClipboard</name>
    <message>
        <location filename="../src/output/CarClipboard.cpp" line="+47" />
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Neumáticos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body</source>
        <translation>Carrocería</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DriveTrain</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Overall</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Cannot open clipboard</source>
        <translation>No se puede abrir el portapapeles</translation>
    </message>
    <message>
        <location line="+20" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>INFORME DE VALORACIÓN DE VELMORA</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Project: </source>
        <translation>Proyecto: </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <location line="+23" />
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Kilometraje (km)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+38" />
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <location line="+88" />
        <source>Unknown option '%1'.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is given twice.</source>
        <translation>%1 aparece dos veces.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 takes no value.</source>
        <translation>%1 no admite ningún valor.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 needs a file name.</source>
        <translation>%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a file name, not the option '%2'.</source>
        <translation>%1 necesita un nombre de archivo, no la opción «%2».</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Name the file that %1 reads.</source>
        <translation>Indique el archivo que lee %1.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the file that %1 writes.</source>
        <translation>Indique el archivo que escribe %1.</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1: written, but an import would refuse these vehicles in it:</source>
        <translation>%1: escrito, pero una importación rechazaría estos vehículos:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 The CSV file is written without the project's details.</source>
        <translation>%1 El archivo CSV se escribe sin los detalles del proyecto.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>--export-csv and --export-pdf both name %1; give each its own file.</source>
        <translation>--export-csv y --export-pdf indican ambas %1; dé a cada una su propio archivo.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>%1 cannot be imported, so nothing was written:</source>
        <translation>%1 no se puede importar, así que no se escribió nada:</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). The options of 'velmora --help' work without one.</source>
        <translation>no se puede abrir la ventana: no hay pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY). Las opciones de «velmora --help» funcionan sin ella.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot open the window: the display%1 cannot be reached.</source>
        <translation>no se puede abrir la ventana: no se puede conectar con la pantalla%1.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot start the platform QT_QPA_PLATFORM=%1; unset it to work without a display.</source>
        <translation>no se puede iniciar la plataforma QT_QPA_PLATFORM=%1; elimine la variable para trabajar sin pantalla.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1 cannot go with %2.</source>
        <translation>%1 no puede usarse con %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 cannot go with the file %2.</source>
        <translation>%1 no puede usarse con el archivo %2.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Name one project only.</source>
        <translation>Indique un solo proyecto.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>--import-csv makes a new project; it cannot go with %1. Export the project once it is made.</source>
        <translation>--import-csv crea un proyecto nuevo; no puede usarse con %1. Exporte el proyecto una vez creado.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>--import-csv reads a CSV file, not standard input: name the file.</source>
        <translation>--import-csv lee un archivo CSV, no la entrada estándar: indique el archivo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the project that --import-csv makes.</source>
        <translation>Indique el proyecto que crea --import-csv.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--import-csv writes a project file, not standard output: name the file.</source>
        <translation>--import-csv escribe un archivo de proyecto, no la salida estándar: indique el archivo.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Name the project to export.</source>
        <translation>Indique el proyecto que se va a exportar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>'-' cannot be the project, which must be a file: name it.</source>
        <translation>«-» no puede ser el proyecto, que debe ser un archivo: indíquelo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output.</source>
        <translation>Solo una de las opciones --export-csv -, --export-pdf - y --evaluation puede escribir en la salida estándar.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>'-' stands for standard output, where --export-csv and --export-pdf may write; name a project.</source>
        <translation>«-» representa la salida estándar, donde pueden escribir --export-csv y --export-pdf; indique un proyecto.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Usage: velmora [PROJECT]
  or:  velmora [--export-csv FILE] [--export-pdf FILE] [--evaluation] PROJECT
  or:  velmora --import-csv CSV PROJECT
  or:  velmora --help | --version
</source>
        <translation>Uso: velmora [PROYECTO]
  o:  velmora [--export-csv ARCHIVO] [--export-pdf ARCHIVO] [--evaluation] PROYECTO
  o:  velmora --import-csv CSV PROYECTO
  o:  velmora --help | --version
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
Velmora valora coches de segunda mano en dólares por unidad de valor restante:
cuanto más baja la valoración, mejor la compra. Sin opciones abre su ventana,
con PROYECTO (un archivo .car) si se indica. Con una opción trabaja sin
ventana y no necesita pantalla.

Opciones:
  --export-csv ARCHIVO  Escribe cada coche de PROYECTO en ARCHIVO como CSV
                        (UTF-8, «,» entre celdas, «.» en los números), el
                        archivo que escribe Archivo &gt; Exportar como CSV.
                        ARCHIVO «-» es la salida estándar.
                          velmora --export-csv familia.csv familia.car
                          velmora --export-csv - familia.car | column -s, -t
  --export-pdf ARCHIVO  Escribe el informe impreso de PROYECTO en ARCHIVO como
                        PDF. ARCHIVO «-» es la salida estándar.
                          velmora --export-pdf familia.pdf familia.car
                          velmora --export-pdf - familia.car | lp
  --evaluation          Escribe la valoración de PROYECTO en la salida estándar
                        como texto separado por tabuladores, el texto que
                        Copiar pone en el portapapeles, con encabezados en
                        inglés y líneas que terminan en LF.
                          velmora --evaluation familia.car | cut -f 2,8
  --import-csv CSV      Crea el proyecto nuevo PROYECTO con los coches del
                        archivo CSV, comprobados como lo hace Archivo &gt;
                        Importar desde CSV. Nunca sustituye un archivo
                        existente.
                          velmora --import-csv coches.csv familia.car
  -h, --help            Muestra esta ayuda.
                          velmora --help
  -v, --version         Muestra la versión.
                          velmora --version
  --                    Toma lo que sigue como nombre de archivo, aunque
                        empiece por «-».
                          velmora --evaluation -- -viejo.car

Las opciones de exportación pueden combinarse; cada una se lleva a cabo una vez
leído PROYECTO. Ninguna salida sustituye nunca un archivo de proyecto.

Estado de salida: 0 hecho, 1 un error (indicado en la salida de errores),
2 uso incorrecto.
«man velmora» (en inglés) da más detalles.
</translation>
    </message>
    <message>
        <location line="+45" />
        <source>file not found</source>
        <translation>archivo no encontrado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>folder not found</source>
        <translation>carpeta no encontrada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a name in the path is not a folder</source>
        <translation>un nombre de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name too long</source>
        <translation>nombre demasiado largo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>too many levels of links</source>
        <translation>demasiados niveles de enlaces</translation>
    </message>
    <message>
        <location line="+2" />
        <source>access denied</source>
        <translation>acceso denegado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file busy</source>
        <translation>archivo ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>disk full</source>
        <translation>disco lleno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file too large</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <location line="+1" />
        <source>already exists</source>
        <translation>ya existe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is closed</source>
        <translation>está cerrado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the program reading it has stopped</source>
        <translation>el programa que lo lee se ha detenido</translation>
    </message>
    <message>
        <location line="+4" />
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Try 'velmora --help' for more information.
</source>
        <translation>Pruebe «velmora --help» para más información.
</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1: already exists; --import-csv makes a new project and never replaces a file.</source>
        <translation>%1: ya existe; --import-csv crea un proyecto nuevo y nunca sustituye un archivo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: already exists; --import-csv makes the new project's details file and never replaces a file.</source>
        <translation>%1: ya existe; --import-csv crea el archivo de detalles del proyecto nuevo y nunca sustituye un archivo.</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../src/core/CsvFile.cpp" line="+317" />
        <source>%1 is not a year from %2 to %3</source>
        <translation>%1 no es un año de %2 a %3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not a code from %2 to %3</source>
        <translation>%1 no es un código de %2 a %3</translation>
    </message>
    <message>
        <location line="+7" />
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <location line="+1" />
        <source>line feed</source>
        <translation>salto de línea</translation>
    </message>
    <message>
        <location line="+1" />
        <source>carriage return</source>
        <translation>retorno de carro</translation>
    </message>
    <message>
        <location line="+81" />
        <source>it holds %1 vehicle, but the project has room for %2: a project holds at most %3.</source>
        <translation>contiene %1 vehículo, pero en el proyecto caben %2: un proyecto admite como máximo %3.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it holds %1 vehicles, but the project has room for %2: a project holds at most %3.</source>
        <translation>contiene %1 vehículos, pero en el proyecto caben %2: un proyecto admite como máximo %3.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>only %1 more</source>
        <translation>solo %1 más</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no more</source>
        <translation>ninguno más</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it holds no vehicles, only the line that names the columns.</source>
        <translation>no contiene vehículos, solo la línea que nombra las columnas.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>it holds no vehicles: it is empty.</source>
        <translation>no contiene vehículos: está vacío.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the column is named twice.</source>
        <translation>la columna aparece dos veces.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a quoted name is not closed before the end of the file.</source>
        <translation>un nombre entre comillas no se cierra antes del final del archivo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; save it with ',' between cells and '.' in numbers, and import it again.</source>
        <translation>sus celdas están separadas por «;», como escriben CSV las hojas de cálculo donde la coma es el separador decimal; guárdelo con «,» entre celdas y «.» en los números, e impórtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>this line names none of the columns of a Velmora CSV file, such as Description, Year or Price.</source>
        <translation>esta línea no nombra ninguna columna de un archivo CSV de Velmora, como Description, Year o Price.</translation>
    </message>
    <message>
        <location line="+48" />
        <source>%1 holds a control character (%2), which a text may not hold</source>
        <translation>%1 contiene un carácter de control (%2), que un texto no puede contener</translation>
    </message>
    <message>
        <location line="+21" />
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is not an http or https link</source>
        <translation>%1 no es un enlace http o https</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 holds a control character, which a text may not hold</source>
        <translation>%1 contiene un carácter de control, que un texto no puede contener</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+12" />
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <location line="-49" />
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 no es un número de %2 a %3</translation>
    </message>
    <message>
        <location line="+18" />
        <source>gives the fuel use again, after %1</source>
        <translation>vuelve a indicar el consumo, después de %1</translation>
    </message>
    <message>
        <location line="-9" />
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 is not one of %2</source>
        <translation>%1 no es ninguno de %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 does not match the code %2 in %3</source>
        <translation>%1 no coincide con el código %2 de %3</translation>
    </message>
    <message>
        <location line="+12" />
        <source>text follows the closing quote</source>
        <translation>hay texto tras las comillas de cierre</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a quoted cell is not closed before the end of the file</source>
        <translation>una celda entre comillas no se cierra antes del final del archivo</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it has %1 cells, but the first line names only %2 columns</source>
        <translation>tiene %1 celdas, pero la primera línea solo nombra %2 columnas</translation>
    </message>
    <message>
        <location line="+32" />
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>line %1, %2: </source>
        <translation>línea %1, %2: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>cannot be imported, so nothing was added:</source>
        <translation>no se puede importar, así que no se añadió nada:</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the file is larger than %1 MB, far more than the vehicles of a project need.</source>
        <translation>el archivo supera los %1 MB, mucho más de lo que necesitan los vehículos de un proyecto.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.</source>
        <translation>está guardado como texto UTF-16, que una importación no lee; guárdelo como CSV en UTF-8 e impórtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 is not a unit an import reads: name the column Mileage (km) for kilometres or Mileage (mi) for miles.</source>
        <translation>%1 no es una unidad que una importación sepa leer: llame a la columna Mileage (km) para kilómetros o Mileage (mi) para millas.</translation>
    </message>
</context>
<context>
    <name>DealText</name>
    <message>
        <location filename="../src/core/DealText.cpp" line="+76" />
        <source>%1 units</source>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <location line="+1" />
        <source>, factor %1</source>
        <translation>, factor %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1st</source>
        <comment>the first place</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <comment>the 11th, 12th, 13th, 111th... place</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1st</source>
        <comment>the 21st, 31st... place</comment>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>, tied with %1 other</source>
        <translation>, empatado con %1 más</translation>
    </message>
    <message>
        <location line="+0" />
        <source>, tied with %1 others</source>
        <translation>, empatado con %1 más</translation>
    </message>
    <message>
        <location line="+2" />
        <source>: a best buy</source>
        <translation>: una de las mejores compras</translation>
    </message>
    <message>
        <location line="+0" />
        <source>: the best buy</source>
        <translation>: la mejor compra</translation>
    </message>
    <message>
        <location line="+6" />
        <source>unknown code %1, rated as Poor</source>
        <translation>código desconocido %1, valorado como Malo</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1% left</source>
        <translation>%1 % restante</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a %1 model, rated as new</source>
        <translation>modelo %1, valorado como nuevo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>this year's model</source>
        <translation>modelo de este año</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 year</source>
        <translation>%1 año</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 years</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Age: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, rated as unused</source>
        <translation>, valorado como sin uso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mileage: %1</source>
        <translation>Kilometraje: %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>How the rating is made</source>
        <translation>Cómo se calcula la valoración</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Units of value left</source>
        <translation>Unidades de valor restantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asking price</source>
        <translation>Precio pedido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: %1</source>
        <translation>Neumáticos: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Body: %1</source>
        <translation>Carrocería: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Drivetrain: %1</source>
        <translation>Transmisión: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reliability: %1</source>
        <translation>Fiabilidad: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, %1 %2 %3 of age</source>
        <translation>, %1 %2 %3 de edad</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Accessories (credit)</source>
        <translation>Accesorios (abono)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Effective cost</source>
        <translation>Coste efectivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating: %1 %2 %3</source>
        <translation>Valoración: %1 %2 %3</translation>
    </message>
    <message>
        <location line="+19" />
        <source>save %1</source>
        <translation>ahorro de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 to spare</source>
        <translation>%1 de margen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>What to offer</source>
        <translation>Qué ofrecer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is the only car of the project, so it is the best buy at any price. Add the other cars you are looking at to compare them.</source>
        <translation>Es el único coche del proyecto, así que es la mejor compra a cualquier precio. Añada los demás coches que esté mirando para compararlos.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Best buy at %1 or less</source>
        <translation>Mejor compra a %1 o menos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy up to %1</source>
        <translation>Sigue siendo la mejor compra hasta %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy at any price.</source>
        <translation>Sigue siendo la mejor compra a cualquier precio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not be the best buy: %1.</source>
        <translation>Ni gratis sería la mejor compra: %1.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its penalties less accessories, %1, over its %2 of value still rate it %3, above the best of the others, %4</source>
        <translation>sus penalizaciones menos los accesorios, %1, sobre sus %2 de valor aún lo valoran en %3, por encima del mejor de los demás, %4</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Best third at %1 or less</source>
        <translation>Mejor tercio a %1 o menos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third up to %1</source>
        <translation>Sigue en el mejor tercio hasta %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third at any price.</source>
        <translation>Sigue en el mejor tercio a cualquier precio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not reach the best third: %1.</source>
        <translation>Ni gratis llegaría al mejor tercio: %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it would rate %1, above the best third's limit of %2</source>
        <translation>su valoración sería %1, por encima del límite del mejor tercio, %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Best third</source>
        <translation>Mejor tercio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average (middle third)</source>
        <translation>Medio (tercio central)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst third</source>
        <translation>Peor tercio</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No car on this row</source>
        <translation>No hay ningún coche en esta fila</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Click Add Vehicle to enter the first car you are looking at. This pane then shows how its rating is made and what to offer for it.</source>
        <translation>Pulse «Añadir» para introducir el primer coche que esté mirando. Este panel mostrará entonces cómo se calcula su valoración y cuánto ofrecer por él.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Click a car in the list to see how its rating is made and what to offer for it, or click Add Vehicle to enter another.</source>
        <translation>Pulse un coche de la lista para ver cómo se calcula su valoración y cuánto ofrecer por él, o pulse «Añadir» para introducir otro.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Car in row %1</source>
        <translation>Coche de la fila %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 a unit</source>
        <translation>%1 por unidad</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Band</source>
        <translation>Franja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Mileage (km): %1</source>
        <translation>Kilometraje (km): %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/platform/Command.cpp" line="+16" />
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="+60" />
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <location filename="../src/platform/InOutError.cpp" line="+17" />
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <location filename="../src/core/GridText.cpp" line="+14" />
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rating (cost/unit)</source>
        <translation>Valoración (coste/ud.)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Kilometraje</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Neumáticos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Body</source>
        <translation>Carrocería</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Drivetrn.</source>
        <translation>Transm.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Reliabilty</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Access.</source>
        <translation>Acces.</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Kilometraje (km)</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <location filename="../src/core/Json.cpp" line="+23" />
        <source>the file is not UTF-8 text from here on</source>
        <translation>a partir de aquí el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file is empty: it holds no value</source>
        <translation>el archivo está vacío: no contiene ningún valor</translation>
    </message>
    <message>
        <location line="+3" />
        <source>more follows the end of the value</source>
        <translation>hay más contenido tras el final del valor</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+164" />
        <source>a value is not JSON here</source>
        <translation>aquí hay un valor que no es JSON</translation>
    </message>
    <message>
        <location line="-158" />
        <source>the values nest more than %1 deep</source>
        <translation>los valores se anidan en más de %1 niveles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file ends where a value should be</source>
        <translation>el archivo termina donde debería haber un valor</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+14" />
        <source>the file ends inside an object: a '}' is missing</source>
        <translation>el archivo termina dentro de un objeto: falta una «}»</translation>
    </message>
    <message>
        <location line="-13" />
        <source>a member's name in quotes is missing</source>
        <translation>falta el nombre de un campo entre comillas</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the member "%1" is named twice</source>
        <translation>el campo «%1» aparece dos veces</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a ':' is missing after a member's name</source>
        <translation>falta un «:» tras el nombre de un campo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a ',' or '}' is missing</source>
        <translation>falta una «,» o una «}»</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the file ends inside a list: a ']' is missing</source>
        <translation>el archivo termina dentro de una lista: falta un «]»</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a ',' or ']' is missing</source>
        <translation>falta una «,» o un «]»</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+10" />
        <source>an escape \u needs four hexadecimal digits</source>
        <translation>una secuencia de escape \u necesita cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+5" />
        <location line="+6" />
        <source>an escape stands for half a character</source>
        <translation>una secuencia de escape representa medio carácter</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file ends inside a text: a '"' is missing</source>
        <translation>el archivo termina dentro de un texto: falta un «"»</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a text holds a control character that is not written as an escape</source>
        <translation>un texto contiene un carácter de control que no está escrito como secuencia de escape</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file ends inside a text</source>
        <translation>el archivo termina dentro de un texto</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a text holds an escape JSON does not know</source>
        <translation>un texto contiene una secuencia de escape que JSON no conoce</translation>
    </message>
    <message>
        <location line="+24" />
        <source>a number has no digits after its '.'</source>
        <translation>un número no tiene cifras tras su «.»</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a number has no digits in its exponent</source>
        <translation>un número no tiene cifras en su exponente</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a number is too large</source>
        <translation>un número es demasiado grande</translation>
    </message>
    <message>
        <location line="+98" />
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>OwnershipText</name>
    <message>
        <location filename="../src/core/OwnershipText.cpp" line="+36" />
        <source>Owning it for 1 year</source>
        <translation>Coste de propiedad a un año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Owning it for %1 years</source>
        <translation>Coste de propiedad a %1 años</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 km a year: %2 years old with %3 km at the end.</source>
        <translation>%1 km al año: al final, %2 años de antigüedad y %3 km recorridos.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 miles a year: %2 years old with %3 miles at the end.</source>
        <translation>%1 millas al año: al final, %2 años de antigüedad y %3 millas recorridas.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fuel: no fuel price set in the assumptions</source>
        <translation>Combustible: no hay precio del combustible en los supuestos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: no fuel use given in the details</source>
        <translation>Combustible: no se indica el consumo en los detalles</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fuel: %1 L/100 km at %2 a litre</source>
        <translation>Combustible: %1 l/100 km a %2 el litro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: %1 mpg at %2 a gallon</source>
        <translation>Combustible: %1 mpg a %2 el galón</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Loan interest: no loan</source>
        <translation>Intereses: sin financiación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: nothing borrowed</source>
        <translation>Intereses: no se financia nada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: %1 of %2 months at %3% APR on %4</source>
        <translation>Intereses: %1 de %2 meses al %3 % TAE sobre %4</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Depreciation: %1 units now, %2 then</source>
        <translation>Depreciación: %1 unidades ahora, %2 al final</translation>
    </message>
    <message>
        <location line="+3" />
        <source>left out</source>
        <translation>no incluido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: %1 a year</source>
        <translation>Seguro: %1 al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: not given</source>
        <translation>Seguro: no indicado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and tax: %1 a year</source>
        <translation>Impuestos e ITV: %1 al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fees and tax: not given</source>
        <translation>Impuestos e ITV: no indicados</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upkeep: %1 a year</source>
        <translation>Mantenimiento: %1 al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upkeep: not given</source>
        <translation>Mantenimiento: no indicado</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost of ownership</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per year</source>
        <translation>Al año</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Per km</source>
        <translation>Por km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Per mile</source>
        <translation>Por milla</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Listing, VIN and notes</source>
        <translation>Anuncio, bastidor y notas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>None yet: click Details to keep them with the car.</source>
        <translation>Todavía no hay ninguno: pulse «Detalles...» para guardarlos con el vehículo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Listing:</source>
        <translation>Anuncio:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>VIN, check digit right</source>
        <translation>N.º de bastidor, dígito de control correcto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN (doubtful)</source>
        <translation>N.º de bastidor (dudoso)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN</source>
        <translation>N.º de bastidor</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The VIN has the form of one, and its check digit is right.</source>
        <translation>El número de bastidor tiene una forma válida y su dígito de control es correcto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN has the form of one. Its check digit is not checked: only North American VINs (beginning with 1 to 5) must have one.</source>
        <translation>El número de bastidor tiene una forma válida. Su dígito de control no se comprueba: solo los de Norteamérica (que empiezan por 1 a 5) deben llevarlo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The VIN is doubtful: it has %1 characters, and a VIN has 17.</source>
        <translation>El número de bastidor es dudoso: tiene %1 caracteres, y uno de verdad tiene 17.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: it holds an I, O or Q, which no VIN does.</source>
        <translation>El número de bastidor es dudoso: contiene una I, una O o una Q, letras que ningún número de bastidor lleva.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN is doubtful: it holds a character other than the digits and letters a VIN is made of.</source>
        <translation>El número de bastidor es dudoso: contiene un carácter que no es ninguna de las cifras y letras de las que se compone.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: its 9th character, the check digit, should be %1.</source>
        <translation>El número de bastidor es dudoso: su 9.º carácter, el dígito de control, debería ser %1.</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../src/output/PrintedReport.cpp" line="+59" />
        <source>No printer is set up on this computer, so the report is saved as a PDF file. To print on paper, add a printer in the desktop's printer settings.</source>
        <translation>No hay ninguna impresora configurada en este equipo, así que el informe se guarda como archivo PDF. Para imprimir en papel, añada una impresora en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Vehicle #: </source>
        <translation>Vehículo n.º: </translation>
    </message>
    <message>
        <location line="+11" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>INFORME DE VALORACIÓN DE VELMORA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Project: </source>
        <translation>Proyecto: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Date: </source>
        <translation>  Fecha: </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Description: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Make: </source>
        <translation>Marca: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Model: </source>
        <translation>  Modelo: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Year: </source>
        <translation>  Año: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price: </source>
        <translation>Precio: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Mileage: </source>
        <translation>    Kilometraje: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Rating: </source>
        <translation>    Valoración: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: </source>
        <translation>Neumáticos: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Body: </source>
        <translation> Carrocería: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Engine: </source>
        <translation> Motor: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> DriveTrain: </source>
        <translation> Transmisión: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Overall: </source>
        <translation> Fiabilidad: </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessories: </source>
        <translation>Accesorios: </translation>
    </message>
    <message>
        <location line="+2" />
        <source> None</source>
        <translation> Ninguno</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>    Mileage (km): </source>
        <translation>    Kilometraje (km): </translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <location filename="../src/core/ProjectFile.cpp" line="+12" />
        <source>price</source>
        <translation>su precio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>mileage</source>
        <translation>su kilometraje</translation>
    </message>
    <message>
        <location line="+1" />
        <source>accessory value</source>
        <translation>el valor de un accesorio</translation>
    </message>
    <message>
        <location line="+15" />
        <source>has a damaged vehicle %1: its %2 %3.</source>
        <translation>contiene un registro dañado, el del vehículo %1: %2 %3.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>holds %1 vehicles; a project holds at most %2.</source>
        <translation>contiene %1 vehículos; un proyecto admite como máximo %2.</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+88" />
        <source>is not a Velmora details file, so the project's details do not replace it</source>
        <translation>no es un archivo de detalles de Velmora, así que los detalles del proyecto no lo sustituyen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>holds a Velmora project; its details never replace a project file</source>
        <translation>contiene un proyecto de Velmora; sus detalles nunca sustituyen un archivo de proyecto</translation>
    </message>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+62" />
        <source>is the project itself; an export never replaces a project file</source>
        <translation>es el propio proyecto; una exportación nunca sustituye un archivo de proyecto</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project; an export never replaces a project file</source>
        <translation>contiene un proyecto de Velmora; una exportación nunca sustituye un archivo de proyecto</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project's details; an export never replaces them</source>
        <translation>contiene los detalles de un proyecto de Velmora; una exportación nunca los sustituye</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../src/widgets/SpinButtons.cpp" line="+400" />
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/output/ReportTexts.cpp" line="+14" />
        <source>Velmora evaluation</source>
        <translation>Valoración de Velmora</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1/Unit</source>
        <translation>%1/ud.</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <location filename="../src/core/Sidecar.cpp" line="+124" />
        <source>cannot be read: its %1 is not a number.</source>
        <translation>no se puede leer: su campo %1 no es un número.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a text.</source>
        <translation>no se puede leer: su campo %1 no es un texto.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a list.</source>
        <translation>no se puede leer: su campo %1 no es una lista.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not an object.</source>
        <translation>no se puede leer: su campo %1 no es un objeto.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>cannot be read: its %1 is %2, not a number from %3 to %4.</source>
        <translation>no se puede leer: su campo %1 es %2, no un número de %3 a %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be read: its %1 is %2, not a whole number.</source>
        <translation>no se puede leer: su campo %1 es %2, no un número entero.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+164" />
        <source>cannot be read: its %1 is missing.</source>
        <translation>no se puede leer: le falta el campo %1.</translation>
    </message>
    <message>
        <location line="-148" />
        <source>cannot be read: its %1 is longer than %2 characters.</source>
        <translation>no se puede leer: su campo %1 tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>cannot be read: its %1 is "%2", not an http or https link.</source>
        <translation>no se puede leer: su campo %1 es «%2», no un enlace http o https.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text without control characters.</source>
        <translation>no se puede leer: su campo %1 es «%2», no un texto sin caracteres de control.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text whose only control characters are line breaks and tabs.</source>
        <translation>no se puede leer: su campo %1 es «%2», no un texto cuyos únicos caracteres de control sean saltos de línea y tabuladores.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" in "%2"</source>
        <translation>«%1» de «%2»</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" in "%2" of "%3"</source>
        <translation>«%1» de «%2» en «%3»</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be read: its %1 holds more than %2 cars.</source>
        <translation>no se puede leer: su campo %1 contiene más de %2 vehículos.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot be read: its item %1 of "%2" is not an object.</source>
        <translation>no se puede leer: su elemento %1 de «%2» no es un objeto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" in item %2 of "%3"</source>
        <translation>«%1» del elemento %2 de «%3»</translation>
    </message>
    <message>
        <location line="+44" />
        <source>cannot be read: it is larger than %1 MB.</source>
        <translation>no se puede leer: ocupa más de %1 MB.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot be read: it is not JSON text (%1).</source>
        <translation>no se puede leer: no es texto JSON (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>cannot be read: it is not a Velmora details file.</source>
        <translation>no se puede leer: no es un archivo de detalles de Velmora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1"</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: it was written by a later Velmora (details version %1; this one reads version %2).</source>
        <translation>no se puede leer: lo escribió una versión posterior de Velmora (detalles en versión %1; esta lee la versión %2).</translation>
    </message>
    <message>
        <location line="+66" />
        <source>A car without description</source>
        <translation>Vehículo sin descripción</translation>
    </message>
</context>
<context>
    <name>TAssumptionsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="+249" />
        <source>Assumptions</source>
        <translation>Supuestos</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What every car of the project is reckoned to cost to own.</source>
        <translation>Lo que se supone para calcular cuánto cuesta tener cada vehículo del proyecto.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Years of ownership:</source>
        <translation>&amp;Años de propiedad:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>not set: fuel is left out</source>
        <translation>sin definir: el combustible no se cuenta</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Loan</source>
        <translation>&amp;Financiación</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Down &amp;payment (%):</source>
        <translation>&amp;Entrada (%):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;APR (%):</source>
        <translation>&amp;TAE (%):</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Months:</source>
        <translation>&amp;Plazo (meses):</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Distance a year (km):</source>
        <translation>&amp;Distancia al año (km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Distance a year (miles):</source>
        <translation>&amp;Distancia al año (millas):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fuel price a litre:</source>
        <translation>Precio del &amp;combustible por litro:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel price a gallon:</source>
        <translation>Precio del &amp;combustible por galón:</translation>
    </message>
    <message>
        <location line="+22" />
        <source>The distance a year</source>
        <translation>La distancia al año</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give the distance a year: 0 or more.</source>
        <translation>Indique la distancia al año: 0 o más.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The fuel price</source>
        <translation>El precio del combustible</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The down payment</source>
        <translation>La entrada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The APR</source>
        <translation>La TAE</translation>
    </message>
</context>
<context>
    <name>TCarAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+27" />
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Velmora program icon</source>
        <translation>Icono del programa Velmora</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Velmora Project</source>
        <translation>Proyecto Velmora</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Free software for people shopping for a used car, rating every candidate by what it costs for the value it has left</source>
        <translation>Software libre para quien busca un coche de segunda mano: valora cada candidato según lo que cuesta por el valor que le queda</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The help is in English.</source>
        <translation>La ayuda está en inglés.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TCarDetailsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-205" />
        <source>Car Details</source>
        <translation>Detalles del vehículo</translation>
    </message>
    <message>
        <location line="+13" />
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Listing link:</source>
        <translation>&amp;Enlace del anuncio:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;VIN:</source>
        <translation>N.º de &amp;bastidor:</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&amp;Insurance a year:</source>
        <translation>&amp;Seguro al año:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and &amp;tax a year:</source>
        <translation>&amp;Impuestos e ITV al año:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Upkeep a year:</source>
        <translation>&amp;Mantenimiento al año:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A car without description</source>
        <translation>Vehículo sin descripción</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Fuel use (L/100 km):</source>
        <translation>&amp;Consumo (l/100 km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel use (mpg):</source>
        <translation>&amp;Consumo (mpg):</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The listing link must be a web address that begins with http:// or https://, such as https://cars.example/123.</source>
        <translation>El enlace del anuncio debe ser una dirección web que empiece por http:// o https://, como https://cars.example/123.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The fuel use</source>
        <translation>El consumo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The insurance a year</source>
        <translation>El importe del seguro al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The fees and tax a year</source>
        <translation>El importe de impuestos e ITV al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upkeep a year</source>
        <translation>El importe del mantenimiento al año</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The notes may hold at most %1 characters.</source>
        <translation>Las notas admiten como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>TCarEditDlg</name>
    <message>
        <location filename="../src/entry/VehicleWizard.cpp" line="+27" />
        <source>Vehicle Entry Wizard</source>
        <translation>Asistente de datos del vehículo</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+80" />
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the price</source>
        <translation>el precio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the mileage</source>
        <translation>el kilometraje</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the value of accessory %1</source>
        <translation>el valor del accesorio %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This vehicle cannot be rated: %1 on the page "%2" must be between %3.</source>
        <translation>Este vehículo no se puede valorar: %1 de la página «%2» debe estar entre %3.</translation>
    </message>
    <message>
        <location line="+201" />
        <source>No Model Specified
Enter name to search for in
the "Model Name" box.</source>
        <translation>No se ha indicado ningún modelo
Escriba el nombre que busca en
el cuadro «Nombre del modelo».</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Matches Not Found</source>
        <translation>No se encontraron coincidencias</translation>
    </message>
    <message>
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Vechicle Description</source>
        <translation>Descripción del vehículo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter a short description of the vehicle. Just enter a few words to help you remember the vehicle.</source>
        <translation>Escriba una breve descripción del vehículo. Bastan unas palabras para recordarlo.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Makes and Models</source>
        <translation>Marcas y modelos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the Make and Model of the vehicle. You can select them from the lists. If they are not in the list, click on the box and type in the correct Make and Model.</source>
        <translation>Elija la marca y el modelo del vehículo en las listas. Si no aparecen, pulse en el cuadro y escriba la marca y el modelo correctos.</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+7" />
        <source>Make Name</source>
        <translation>Nombre de la marca</translation>
    </message>
    <message>
        <location line="-6" />
        <location line="+8" />
        <source>List of Makes</source>
        <translation>Lista de marcas</translation>
    </message>
    <message>
        <location line="-7" />
        <location line="+9" />
        <source>Model Name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <location line="-8" />
        <location line="+10" />
        <source>List of Models</source>
        <translation>Lista de modelos</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Search By Model</source>
        <translation>Buscar por modelo</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Vehicle Year</source>
        <translation>Año del vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle date. You can use the up and down arrows to change the date.</source>
        <translation>Escriba el año del vehículo. Puede cambiarlo con las flechas arriba y abajo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Vehicle Price</source>
        <translation>Precio del vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter the asking price of the vehicle. The up and down arrows will change the price in %1 increments.</source>
        <translation>Escriba el precio que piden por el vehículo. Las flechas arriba y abajo lo cambian de %1 en %1.</translation>
    </message>
    <message>
        <source>Vehicle Mileage (km)</source>
        <translation>Kilometraje del vehículo (km)</translation>
    </message>
    <message>
        <source>Enter vehicle mileage in kilometres. The up and down arrow buttons will change the mileage in increments of %1 km.</source>
        <translation>Escriba el kilometraje del vehículo en kilómetros. Los botones de flecha arriba y abajo lo cambian de %1 en %1 km.</translation>
    </message>
    <message>
        <source>Value (%1)</source>
        <translation>Valor (%1)</translation>
    </message>
    <message>
        <source>Value %1 (%2)</source>
        <translation>Valor %1 (%2)</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Vehicle Mileage</source>
        <translation>Kilometraje del vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle mileage. The up and down arrow buttons will change the mileage increments of 500</source>
        <translation>Escriba el kilometraje del vehículo. Los botones de flecha arriba y abajo lo cambian de 500 en 500.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Poor</source>
        <translation>Malo</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Tire Wear</source>
        <translation>Desgaste de los neumáticos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select remaining tire life. If you don't have an estimate, select 50%.</source>
        <translation>Elija la vida útil que les queda a los neumáticos. Si no tiene una estimación, elija 50 %.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remaining Life</source>
        <translation>Vida restante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>100% - New</source>
        <translation>100 % – Nuevos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  75% - Remaining</source>
        <translation>  75 % – Restante</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  50% - Remaining</source>
        <translation>  50 % – Restante</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  25% - Remaining</source>
        <translation>  25 % – Restante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>    0% - Worn out</source>
        <translation>    0 % – Gastados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body Condition</source>
        <translation>Estado de la carrocería</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a body condition. If you don't have an estimate, select "average."</source>
        <translation>Elija el estado de la carrocería. Si no tiene una estimación, elija «Normal».</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+5" />
        <location line="+5" />
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="-10" />
        <source>New/Restored</source>
        <translation>Nueva/Restaurada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Engine Condition</source>
        <translation>Estado del motor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an estimate, select "average." </source>
        <translation>Elija el estado del motor. Un mecánico debería poder estimarlo. Si no tiene una estimación, elija «Normal». </translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+5" />
        <source>New/Rebuilt</source>
        <translation>Nuevo/Reconstruido</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Drivetrain Condition</source>
        <translation>Estado de la transmisión</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't have an estimate, select "Average." </source>
        <translation>Elija el estado de la caja de cambios y la transmisión. Un mecánico puede darle una estimación. Si no la tiene, elija «Normal». </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reliability Rating</source>
        <translation>Fiabilidad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an estimate, select "Average."</source>
        <translation>Elija un nivel de fiabilidad. Use las valoraciones de consumidores de revistas y sitios web. Si no tiene una estimación, elija «Normal».</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Accessories</source>
        <translation>Accesorios</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter information about accessories that add to the value of the vehicle. </source>
        <translation>Indique los accesorios que aumentan el valor del vehículo. </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessory</source>
        <translation>Accesorio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Accessory %1</source>
        <translation>Accesorio %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Value %1</source>
        <translation>Valor %1</translation>
    </message>
    <message>
        <source>Vehicle Price (%1)</source>
        <translation>Precio del vehículo (%1)</translation>
    </message>
</context>
<context>
    <name>TCarOptionsDlg</name>
    <message>
        <location filename="../src/welcome/OptionsDialog.cpp" line="+23" />
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show Welcome Wizard</source>
        <translation>Mostrar el asistente de bienvenida</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lan&amp;guage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The desktop's language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Standard colours</source>
        <translation>Colores &amp;estándar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>C&amp;lassic colours</source>
        <translation>Colores c&amp;lásicos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High-co&amp;ntrast colours</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Velmora speaks the language you chose when it starts again.</source>
        <translation>Velmora usará el idioma elegido la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>&amp;Miles</source>
        <translation>&amp;Millas</translation>
    </message>
    <message>
        <source>&amp;Kilometres</source>
        <translation>&amp;Kilómetros</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>&amp;Símbolo de moneda</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Símbolo de moneda</translation>
    </message>
    <message>
        <source>"%1" cannot be a currency symbol: a symbol has one to eight characters, none of them a digit.</source>
        <translation>«%1» no puede ser un símbolo de moneda: un símbolo tiene de uno a ocho caracteres y ninguno puede ser un dígito.</translation>
    </message>
</context>
<context>
    <name>TDealBrowser</name>
    <message>
        <location filename="../src/app/DealPane.cpp" line="+150" />
        <source>Deal details</source>
        <translation>Detalles de la compra</translation>
    </message>
    <message>
        <location line="+61" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
</context>
<context>
    <name>TDealPane</name>
    <message>
        <location line="+12" />
        <source>Deal Details</source>
        <translation>Detalles de la compra</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Details...</source>
        <translation>Detalles...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Assumptions...</source>
        <translation>Supuestos...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Listing</source>
        <translation>Abrir el anuncio</translation>
    </message>
</context>
<context>
    <name>THelpBrowser</name>
    <message>
        <location filename="../src/help/HelpBrowser.cpp" line="+20" />
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This page is not in the help file&lt;/h2&gt;&lt;p&gt;The help file has no page named &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Esta página no está en el archivo de ayuda&lt;/h2&gt;&lt;p&gt;El archivo de ayuda no tiene ninguna página llamada &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/help/HelpWindow.cpp" line="+70" />
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+54" />
        <source>&amp;Type in the keyword to find:</source>
        <translation>&amp;Escriba la palabra clave que busca:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Escriba las &amp;palabras que busca:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;List Topics</source>
        <translation>&amp;Listar temas</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+118" />
        <source>1 topic found</source>
        <translation>1 tema encontrado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 topics found</source>
        <translation>%1 temas encontrados</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Topic</source>
        <translation>Imprimir tema</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../src/platform/IniFile.cpp" line="+74" />
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <location filename="../src/app/CsvCommands.cpp" line="+20" />
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>Archivos CSV|*.csv|Todos los archivos|*.*</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 was written, but an import of it would refuse these vehicles:</source>
        <translation>Se escribió %1, pero al importarlo se rechazarían estos vehículos:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Import from CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <location filename="../src/app/DealCommands.cpp" line="+44" />
        <source>&amp;Deal Details</source>
        <translation>&amp;Detalles de la compra</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+151" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+133" />
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+187" />
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+0" />
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+77" />
        <source>This project already holds %1 vehicles, the most a project can hold.</source>
        <translation>Este proyecto ya contiene %1 vehículos, el máximo que admite un proyecto.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Do Really Want To Delete: </source>
        <translation>¿Seguro que quiere eliminar? </translation>
    </message>
    <message>
        <location filename="../src/app/MainWindowLayout.cpp" line="-266" />
        <source>Add Vehicle</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Edit Vehicle</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort Ratings</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Ratings</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Ratings</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open Project...</source>
        <translation>&amp;Abrir proyecto...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reopen Project</source>
        <translation>&amp;Reabrir proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save Project &amp;As...</source>
        <translation>Guardar proyecto &amp;como...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from CSV...</source>
        <translation>&amp;Importar desde CSV...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Welcome Wizard...</source>
        <translation>Asistente de &amp;bienvenida...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Add New Vehicle...</source>
        <translation>&amp;Añadir vehículo...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit Vehilce...</source>
        <translation>&amp;Modificar vehículo...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Vechile</source>
        <translation>&amp;Eliminar vehículo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Car Deta&amp;ils...</source>
        <translation>Detalles del &amp;vehículo...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ownership Assum&amp;ptions...</source>
        <translation>&amp;Supuestos del coste de propiedad...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sort Ratings</source>
        <translation>&amp;Ordenar valoraciones</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Rating &amp;Chart</source>
        <translation>&amp;Gráfico de valoraciones</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Program Options...</source>
        <translation>&amp;Opciones del programa...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;How to Use Help</source>
        <translation>Có&amp;mo usar la ayuda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <location line="+28" />
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Vehicle ratings</source>
        <translation>Valoraciones de los vehículos</translation>
    </message>
    <message>
        <location line="+30" />
        <source> Cars:</source>
        <translation> Coches:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of vehicles</source>
        <translation>Número de vehículos</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Best:</source>
        <translation> Mejor:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Best rating</source>
        <translation>Mejor valoración</translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Worst:</source>
        <translation>  Peor:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst rating</source>
        <translation>Peor valoración</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Modified:</source>
        <translation> Modificado:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+83" />
        <source>%1

The project opened without the details kept there: listing links, VINs, notes, running costs and assumptions. The file is left as it is; when the project is saved, a copy of it is kept as %2.bak.</source>
        <translation>%1

El proyecto se abrió sin los detalles guardados allí: enlaces de anuncios, números de bastidor, notas, gastos y supuestos. El archivo se deja como está; al guardar el proyecto, se conserva una copia como %2.bak.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 keeps the details of a car that is not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 guarda los detalles de un vehículo que no está en el proyecto:%2

Siguen en el archivo y se vuelven a guardar con el proyecto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 keeps the details of %3 cars that are not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 guarda los detalles de %3 vehículos que no están en el proyecto:%2

Siguen en el archivo y se vuelven a guardar con el proyecto.</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+81" />
        <source>Open Car Rating File</source>
        <translation>Abrir archivo de valoraciones</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car|All Files|*.*</source>
        <translation>Archivos de valoraciones|*.car|Todos los archivos|*.*</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Save Car Rating As</source>
        <translation>Guardar valoraciones como</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car</source>
        <translation>Archivos de valoraciones|*.car</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Save Changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save Changes To %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <location filename="../src/app/OwnershipCommands.cpp" line="+35" />
        <source>The desktop has no browser to open the listing with:
%1</source>
        <translation>El escritorio no tiene ningún navegador con el que abrir el anuncio:
%1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The listing link is not an http or https address, so it is not opened:
%1</source>
        <translation>El enlace del anuncio no es una dirección http o https, así que no se abre:
%1</translation>
    </message>
</context>
<context>
    <name>TOwnershipDialogs</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-177" />
        <source>%1 must be a number from %2 to %3, or left empty.</source>
        <translation>%1 debe ser un número de %2 a %3, o dejarse en blanco.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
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
        <translation>Imprimir a archivo (PDF)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 (default)</source>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No printer is set up on this computer. The report can be saved as a PDF file; to print on paper, add a printer in the desktop's printer settings.</source>
        <translation>No hay ninguna impresora configurada en este equipo. El informe puede guardarse como archivo PDF; para imprimir en papel, añada una impresora en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P&amp;ortrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L&amp;andscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Left:</source>
        <translation>I&amp;zquierda:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Top:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right:</source>
        <translation>&amp;Derecha:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bottom:</source>
        <translation>Inf&amp;erior:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Pa&amp;per:</source>
        <translation>&amp;Papel:</translation>
    </message>
</context>
<context>
    <name>TPrinterChannel</name>
    <message>
        <location filename="../src/platform/PrinterChannel.cpp" line="+71" />
        <source>The printer is already printing</source>
        <translation>La impresora ya está imprimiendo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The print job could not be started</source>
        <translation>No se pudo iniciar el trabajo de impresión</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The printer is not printing</source>
        <translation>La impresora no está imprimiendo</translation>
    </message>
    <message>
        <location line="+67" />
        <source>The printer could not start a new page</source>
        <translation>La impresora no pudo empezar una página nueva</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The printer stopped printing</source>
        <translation>La impresora dejó de imprimir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The printer reported an error</source>
        <translation>La impresora informó de un error</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The report could not be handed to the printer "%1": %2. Nothing was printed.</source>
        <translation>No se pudo entregar el informe a la impresora «%1»: %2. No se imprimió nada.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The print job could not be finished</source>
        <translation>No se pudo terminar el trabajo de impresión</translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <location filename="../src/document/ProjectDocument.cpp" line="+8" />
        <source>Add Vehicle</source>
        <translation>Añadir vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Vehicle</source>
        <translation>Modificar vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Vehicle</source>
        <translation>Eliminar vehículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sort Ratings</source>
        <translation>Ordenar valoraciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Details</source>
        <translation>Modificar detalles</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Assumptions</source>
        <translation>Modificar supuestos</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
</context>
<context>
    <name>TQtExtras</name>
    <message>
        <location filename="../src/platform/QtExtras.cpp" line="+27" />
        <source>Printing and SVG pictures need %1, which could not be loaded: %2</source>
        <translation>Para imprimir y para las imágenes SVG hace falta %1, que no se ha podido cargar: %2</translation>
    </message>
</context>
<context>
    <name>TRatingChart</name>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+42" />
        <source>%1 a year</source>
        <translation>%1 al año</translation>
    </message>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+81" />
        <source>Best up to %1</source>
        <translation>Mejor hasta %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Worst from %1</source>
        <translation>Peor desde %1</translation>
    </message>
    <message>
        <location line="+80" />
        <source>%1, %2, %3 a year, %4 band</source>
        <translation>%1, %2, %3 al año, franja %4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, cheapest to own</source>
        <translation>, el más barato de mantener</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1, %2, %3 per unit, %4 band</source>
        <translation>%1, %2, %3 por unidad, franja %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, best buy</source>
        <translation>, mejor compra</translation>
    </message>
    <message>
        <location line="+28" />
        <source>No vehicles to chart yet.</source>
        <translation>Aún no hay vehículos que representar.</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+120" />
        <source>Rating chart</source>
        <translation>Gráfico de valoraciones</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One bar per vehicle, the best rating first</source>
        <translation>Una barra por vehículo, la mejor valoración primero</translation>
    </message>
    <message>
        <location line="-1" />
        <source>One bar per vehicle, the lowest cost of ownership a year first</source>
        <translation>Una barra por vehículo, primero el menor coste de propiedad al año</translation>
    </message>
</context>
<context>
    <name>TRatingChartDock</name>
    <message>
        <location filename="../src/app/RatingChartDock.cpp" line="+26" />
        <source>Rating Chart</source>
        <translation>Gráfico de valoraciones</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save Chart As...</source>
        <translation>Guardar gráfico como...</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rating (cost/unit)</source>
        <translation>Valoración (coste/ud.)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost per year</source>
        <translation>Coste al año</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <location line="+47" />
        <source>Save Chart As</source>
        <translation>Guardar gráfico como</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PNG Images|*.png|SVG Images|*.svg</source>
        <translation>Imágenes PNG|*.png|Imágenes SVG|*.svg</translation>
    </message>
    <message>
        <location line="+6" />
        <source> chart.png</source>
        <comment>file name after the project's</comment>
        <translation> gráfico.png</translation>
    </message>
</context>
<context>
    <name>TRecentFilesMenu</name>
    <message>
        <location filename="../src/widgets/RecentFilesMenu.cpp" line="+115" />
        <source>Unable to access: %1
You may not permission to access the Windows folder</source>
        <translation>No se puede acceder a %1
Quizá no tenga permiso para acceder a esa carpeta</translation>
    </message>
</context>
<context>
    <name>TWelcomeDlg</name>
    <message>
        <location filename="../src/welcome/WelcomeDialog.cpp" line="+30" />
        <source>Welcome To Velmora</source>
        <translation>Bienvenido a Velmora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open Your Last Project</source>
        <translation>Abrir su último proyecto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create New Project</source>
        <translation>Crear un proyecto nuevo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open An Existing Project</source>
        <translation>Abrir un proyecto existente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Don't Show This Screen Again</source>
        <translation>No volver a mostrar esta pantalla</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <location filename="../src/core/ValueLimits.cpp" line="+39" />
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not a finite number</source>
        <translation>no es un número finito</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not between %1</source>
        <translation>no está entre %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>Malo</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+4" />
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+4" />
        <source>Average</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>Good</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <location line="-3" />
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <location filename="../src/platform/WholeFile.cpp" line="+62" />
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+29" />
        <source>is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <location line="+189" />
        <source>is a named pipe that no program reads from</source>
        <translation>es una tubería con nombre de la que no lee ningún programa</translation>
    </message>
    <message>
        <location line="+73" />
        <location line="+20" />
        <source>is a link to %1, which does not exist</source>
        <translation>es un enlace a %1, que no existe</translation>
    </message>
</context>
</TS>
