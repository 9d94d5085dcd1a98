<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BandColors</name>
    <message>
        <location filename="../src/core/BandColors.cpp" line="+92" />
        <source>best buy</source>
        <translation>melhor compra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>average</source>
        <translation>média</translation>
    </message>
    <message>
        <location line="+1" />
        <source>worst</source>
        <translation>pior</translation>
    </message>
</context>
<context>
    <name>CarClipboard</name>
    <message>
        <location filename="../src/output/CarClipboard.cpp" line="+47" />
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body</source>
        <translation>Lataria</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DriveTrain</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Overall</source>
        <translation>Confiabilidade</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Accessories</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Cannot open clipboard</source>
        <translation>Não foi possível abrir a área de transferência</translation>
    </message>
    <message>
        <location line="+20" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>RELATÓRIO DE AVALIAÇÃO DO VELMORA</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Project: </source>
        <translation>Projeto: </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <location line="+23" />
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Quilometragem (km)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+38" />
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <location line="+88" />
        <source>Unknown option '%1'.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 is given twice.</source>
        <translation>%1 foi informada duas vezes.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 takes no value.</source>
        <translation>%1 não aceita valor.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 needs a file name.</source>
        <translation>%1 precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 needs a file name, not the option '%2'.</source>
        <translation>%1 precisa de um nome de arquivo, não da opção “%2”.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Name the file that %1 reads.</source>
        <translation>Informe o arquivo que %1 lê.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the file that %1 writes.</source>
        <translation>Informe o arquivo que %1 grava.</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1: written, but an import would refuse these vehicles in it:</source>
        <translation>%1: gravado, mas uma importação recusaria estes veículos do arquivo:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 The CSV file is written without the project's details.</source>
        <translation>%1 O arquivo CSV é gravado sem os detalhes do projeto.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>--export-csv and --export-pdf both name %1; give each its own file.</source>
        <translation>--export-csv e --export-pdf indicam ambas %1; dê a cada uma o seu próprio arquivo.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>%1 cannot be imported, so nothing was written:</source>
        <translation>%1 não pode ser importado, por isso nada foi gravado:</translation>
    </message>
    <message>
        <location line="+31" />
        <source>cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). The options of 'velmora --help' work without one.</source>
        <translation>não foi possível abrir a janela: não há tela (nem DISPLAY nem WAYLAND_DISPLAY está definida). As opções de “velmora --help” funcionam sem tela.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot open the window: the display%1 cannot be reached.</source>
        <translation>não foi possível abrir a janela: não foi possível conectar à tela%1.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot start the platform QT_QPA_PLATFORM=%1; unset it to work without a display.</source>
        <translation>não foi possível iniciar a plataforma QT_QPA_PLATFORM=%1; remova a variável para trabalhar sem tela.</translation>
    </message>
    <message>
        <location line="+87" />
        <source>%1 cannot go with %2.</source>
        <translation>%1 não pode ser usada com %2.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 cannot go with the file %2.</source>
        <translation>%1 não pode ser usada com o arquivo %2.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Name one project only.</source>
        <translation>Informe apenas um projeto.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>--import-csv makes a new project; it cannot go with %1. Export the project once it is made.</source>
        <translation>--import-csv cria um projeto novo; não pode ser usada com %1. Exporte o projeto depois de criado.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>--import-csv reads a CSV file, not standard input: name the file.</source>
        <translation>--import-csv lê um arquivo CSV, não a entrada padrão: informe o arquivo.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Name the project that --import-csv makes.</source>
        <translation>Informe o projeto que --import-csv cria.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>--import-csv writes a project file, not standard output: name the file.</source>
        <translation>--import-csv grava um arquivo de projeto, não a saída padrão: informe o arquivo.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Name the project to export.</source>
        <translation>Informe o projeto a exportar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>'-' cannot be the project, which must be a file: name it.</source>
        <translation>“-” não pode ser o projeto, que precisa ser um arquivo: informe-o.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output.</source>
        <translation>Só uma das opções --export-csv -, --export-pdf - e --evaluation pode gravar na saída padrão.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>'-' stands for standard output, where --export-csv and --export-pdf may write; name a project.</source>
        <translation>“-” representa a saída padrão, onde --export-csv e --export-pdf podem gravar; informe um projeto.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Usage: velmora [PROJECT]
  or:  velmora [--export-csv FILE] [--export-pdf FILE] [--evaluation] PROJECT
  or:  velmora --import-csv CSV PROJECT
  or:  velmora --help | --version
</source>
        <translation>Uso: velmora [PROJETO]
  ou:  velmora [--export-csv ARQUIVO] [--export-pdf ARQUIVO] [--evaluation] PROJETO
  ou:  velmora --import-csv CSV PROJETO
  ou:  velmora --help | --version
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
O Velmora avalia carros usados em dólares por unidade de valor restante: quanto
menor a nota, melhor a compra. Sem opções, abre a sua janela, com PROJETO (um
arquivo .car) se for informado. Com uma opção, funciona sem janela e não
precisa de tela.

Opções:
  --export-csv ARQUIVO  Grava cada carro de PROJETO em ARQUIVO como CSV
                        (UTF-8, “,” entre as células, “.” nos números), o
                        arquivo que Arquivo &gt; Exportar como CSV grava.
                        ARQUIVO “-” é a saída padrão.
                          velmora --export-csv familia.csv familia.car
                          velmora --export-csv - familia.car | column -s, -t
  --export-pdf ARQUIVO  Grava o relatório impresso de PROJETO em ARQUIVO como
                        PDF. ARQUIVO “-” é a saída padrão.
                          velmora --export-pdf familia.pdf familia.car
                          velmora --export-pdf - familia.car | lp
  --evaluation          Grava a avaliação de PROJETO na saída padrão como texto
                        separado por tabulações, o texto que Copiar põe na área
                        de transferência, com cabeçalhos em inglês e linhas
                        terminadas em LF.
                          velmora --evaluation familia.car | cut -f 2,8
  --import-csv CSV      Cria o projeto novo PROJETO com os carros do arquivo
                        CSV, verificados como em Arquivo &gt; Importar de CSV. Um
                        arquivo existente nunca é substituído.
                          velmora --import-csv carros.csv familia.car
  -h, --help            Mostra esta ajuda.
                          velmora --help
  -v, --version         Mostra a versão.
                          velmora --version
  --                    Toma o que vem depois como nome de arquivo, mesmo que
                        comece com “-”.
                          velmora --evaluation -- -antigo.car

As opções de exportação podem ser combinadas; cada uma é executada depois que
PROJETO é lido. Nenhuma saída substitui um arquivo de projeto.

Código de saída: 0 concluído, 1 um erro (informado na saída de erros),
2 uso incorreto.
“man velmora” (em inglês) diz mais.
</translation>
    </message>
    <message>
        <location line="+45" />
        <source>file not found</source>
        <translation>arquivo não encontrado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>folder not found</source>
        <translation>pasta não encontrada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a name in the path is not a folder</source>
        <translation>um nome do caminho não é uma pasta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>name too long</source>
        <translation>nome longo demais</translation>
    </message>
    <message>
        <location line="+1" />
        <source>too many levels of links</source>
        <translation>níveis de links demais</translation>
    </message>
    <message>
        <location line="+2" />
        <source>access denied</source>
        <translation>acesso negado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>read-only file system</source>
        <translation>sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file busy</source>
        <translation>arquivo ocupado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>disk full</source>
        <translation>disco cheio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>file too large</source>
        <translation>arquivo grande demais</translation>
    </message>
    <message>
        <location line="+1" />
        <source>already exists</source>
        <translation>já existe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is closed</source>
        <translation>está fechado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the program reading it has stopped</source>
        <translation>o programa que o lê parou</translation>
    </message>
    <message>
        <location line="+4" />
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Try 'velmora --help' for more information.
</source>
        <translation>Tente “velmora --help” para mais informações.
</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1: already exists; --import-csv makes a new project and never replaces a file.</source>
        <translation>%1: já existe; --import-csv cria um projeto novo e nunca substitui um arquivo.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: already exists; --import-csv makes the new project's details file and never replaces a file.</source>
        <translation>%1: já existe; --import-csv cria o arquivo de detalhes do projeto novo e nunca substitui um arquivo.</translation>
    </message>
</context>
<context>
    <name>CsvFile</name>
    <message>
        <location filename="../src/core/CsvFile.cpp" line="+317" />
        <source>%1 is not a year from %2 to %3</source>
        <translation>%1 não é um ano de %2 a %3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 is not a code from %2 to %3</source>
        <translation>%1 não é um código de %2 a %3</translation>
    </message>
    <message>
        <location line="+7" />
        <source>tab</source>
        <translation>tabulação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>line feed</source>
        <translation>quebra de linha</translation>
    </message>
    <message>
        <location line="+1" />
        <source>carriage return</source>
        <translation>retorno de carro</translation>
    </message>
    <message>
        <location line="+81" />
        <source>it holds %1 vehicle, but the project has room for %2: a project holds at most %3.</source>
        <translation>ele tem %1 veículo, mas o projeto tem espaço para %2: um projeto comporta no máximo %3.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>it holds %1 vehicles, but the project has room for %2: a project holds at most %3.</source>
        <translation>ele tem %1 veículos, mas o projeto tem espaço para %2: um projeto comporta no máximo %3.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>only %1 more</source>
        <translation>só mais %1</translation>
    </message>
    <message>
        <location line="+0" />
        <source>no more</source>
        <translation>nenhum a mais</translation>
    </message>
    <message>
        <location line="+3" />
        <source>it holds no vehicles, only the line that names the columns.</source>
        <translation>ele não tem veículos, só a linha que nomeia as colunas.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>it holds no vehicles: it is empty.</source>
        <translation>ele não tem veículos: está vazio.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the column is named twice.</source>
        <translation>a coluna aparece duas vezes.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a quoted name is not closed before the end of the file.</source>
        <translation>um nome entre aspas não é fechado antes do fim do arquivo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; save it with ',' between cells and '.' in numbers, and import it again.</source>
        <translation>as células estão separadas por “;”, como as planilhas gravam CSV onde a vírgula é o separador decimal; salve-o com “,” entre as células e “.” nos números e importe-o de novo.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>this line names none of the columns of a Velmora CSV file, such as Description, Year or Price.</source>
        <translation>esta linha não nomeia nenhuma coluna de um arquivo CSV do Velmora, como Description, Year ou Price.</translation>
    </message>
    <message>
        <location line="+48" />
        <source>%1 holds a control character (%2), which a text may not hold</source>
        <translation>%1 contém um caractere de controle (%2), que um texto não pode conter</translation>
    </message>
    <message>
        <location line="+21" />
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 is not an http or https link</source>
        <translation>%1 não é um link http ou https</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 holds a control character, which a text may not hold</source>
        <translation>%1 contém um caractere de controle, que um texto não pode conter</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+12" />
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <location line="-49" />
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 não é um número de %2 a %3</translation>
    </message>
    <message>
        <location line="+18" />
        <source>gives the fuel use again, after %1</source>
        <translation>informa o consumo de novo, depois de %1</translation>
    </message>
    <message>
        <location line="-9" />
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 is not one of %2</source>
        <translation>%1 não é nenhum de %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 does not match the code %2 in %3</source>
        <translation>%1 não corresponde ao código %2 em %3</translation>
    </message>
    <message>
        <location line="+12" />
        <source>text follows the closing quote</source>
        <translation>há texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a quoted cell is not closed before the end of the file</source>
        <translation>uma célula entre aspas não é fechada antes do fim do arquivo</translation>
    </message>
    <message>
        <location line="+6" />
        <source>it has %1 cells, but the first line names only %2 columns</source>
        <translation>ela tem %1 células, mas a primeira linha nomeia só %2 colunas</translation>
    </message>
    <message>
        <location line="+32" />
        <source>line %1: </source>
        <translation>linha %1: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>line %1, %2: </source>
        <translation>linha %1, %2: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>... and %1 more.</source>
        <translation>... e mais %1.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>cannot be imported, so nothing was added:</source>
        <translation>não pode ser importado, por isso nada foi adicionado:</translation>
    </message>
    <message>
        <location line="+34" />
        <source>the file is larger than %1 MB, far more than the vehicles of a project need.</source>
        <translation>o arquivo tem mais de %1 MB, muito mais do que os veículos de um projeto precisam.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.</source>
        <translation>ele está salvo como texto UTF-16, que a importação não lê; salve-o como CSV em UTF-8 e importe-o de novo.</translation>
    </message>
    <message>
        <source>%1 is not a unit an import reads: name the column Mileage (km) for kilometres or Mileage (mi) for miles.</source>
        <translation>%1 não é uma unidade que a importação saiba ler: dê à coluna o nome Mileage (km) para quilômetros ou Mileage (mi) para milhas.</translation>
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
        <translation>, fator %1</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1st</source>
        <comment>the first place</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <comment>the 11th, 12th, 13th, 111th... place</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1st</source>
        <comment>the 21st, 31st... place</comment>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <location line="+14" />
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>, tied with %1 other</source>
        <translation>, empatado com %1 outro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>, tied with %1 others</source>
        <translation>, empatado com %1 outros</translation>
    </message>
    <message>
        <location line="+2" />
        <source>: a best buy</source>
        <translation>: uma das melhores compras</translation>
    </message>
    <message>
        <location line="+0" />
        <source>: the best buy</source>
        <translation>: a melhor compra</translation>
    </message>
    <message>
        <location line="+6" />
        <source>unknown code %1, rated as Poor</source>
        <translation>código desconhecido %1, avaliado como Ruim</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1% left</source>
        <translation>%1% restantes</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a %1 model, rated as new</source>
        <translation>modelo %1, avaliado como novo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>this year's model</source>
        <translation>modelo deste ano</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 year</source>
        <translation>%1 ano</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 years</source>
        <translation>%1 anos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Age: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, rated as unused</source>
        <translation>, avaliado como sem uso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mileage: %1</source>
        <translation>Quilometragem: %1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>How the rating is made</source>
        <translation>Como a nota é calculada</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Units of value left</source>
        <translation>Unidades de valor restantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Asking price</source>
        <translation>Preço pedido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: %1</source>
        <translation>Pneus: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Body: %1</source>
        <translation>Lataria: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Engine: %1</source>
        <translation>Motor: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Drivetrain: %1</source>
        <translation>Transmissão: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reliability: %1</source>
        <translation>Confiabilidade: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, %1 %2 %3 of age</source>
        <translation>, %1 %2 %3 de idade</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Accessories (credit)</source>
        <translation>Acessórios (crédito)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Effective cost</source>
        <translation>Custo efetivo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating: %1 %2 %3</source>
        <translation>Nota: %1 %2 %3</translation>
    </message>
    <message>
        <location line="+19" />
        <source>save %1</source>
        <translation>economia de %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 to spare</source>
        <translation>%1 de folga</translation>
    </message>
    <message>
        <location line="+8" />
        <source>What to offer</source>
        <translation>Quanto oferecer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is the only car of the project, so it is the best buy at any price. Add the other cars you are looking at to compare them.</source>
        <translation>É o único carro do projeto, então é a melhor compra a qualquer preço. Adicione os outros carros que você está vendo para compará-los.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Best buy at %1 or less</source>
        <translation>Melhor compra por %1 ou menos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy up to %1</source>
        <translation>Continua sendo a melhor compra até %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays the best buy at any price.</source>
        <translation>Continua sendo a melhor compra a qualquer preço.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not be the best buy: %1.</source>
        <translation>Nem de graça seria a melhor compra: %1.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its penalties less accessories, %1, over its %2 of value still rate it %3, above the best of the others, %4</source>
        <translation>suas penalidades menos os acessórios, %1, sobre suas %2 de valor ainda lhe dão %3, acima do melhor dos outros, %4</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Best third at %1 or less</source>
        <translation>Melhor terço por %1 ou menos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third up to %1</source>
        <translation>Continua no melhor terço até %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stays in the best third at any price.</source>
        <translation>Continua no melhor terço a qualquer preço.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Even free, it would not reach the best third: %1.</source>
        <translation>Nem de graça chegaria ao melhor terço: %1.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it would rate %1, above the best third's limit of %2</source>
        <translation>a nota seria %1, acima do limite do melhor terço, %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Best third</source>
        <translation>Melhor terço</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average (middle third)</source>
        <translation>Médio (terço do meio)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst third</source>
        <translation>Pior terço</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No car on this row</source>
        <translation>Nenhum carro nesta linha</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Click Add Vehicle to enter the first car you are looking at. This pane then shows how its rating is made and what to offer for it.</source>
        <translation>Clique em “Adicionar” para cadastrar o primeiro carro que você está vendo. Este painel mostra então como a nota dele é calculada e quanto oferecer por ele.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Click a car in the list to see how its rating is made and what to offer for it, or click Add Vehicle to enter another.</source>
        <translation>Clique em um carro da lista para ver como a nota dele é calculada e quanto oferecer por ele, ou clique em “Adicionar” para cadastrar outro.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Car in row %1</source>
        <translation>Carro da linha %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 a unit</source>
        <translation>%1 por unidade</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Band</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Mileage (km): %1</source>
        <translation>Quilometragem (km): %1</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../src/platform/Command.cpp" line="+16" />
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <location filename="../src/platform/Dialogs.cpp" line="+60" />
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
</context>
<context>
    <name>EInOutError</name>
    <message>
        <location filename="../src/platform/InOutError.cpp" line="+17" />
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>I/O error %1</source>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <location filename="../src/core/GridText.cpp" line="+14" />
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Ano</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Rating (cost/unit)</source>
        <translation>Nota (custo/un.)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mileage</source>
        <translation>Quilometragem</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Tires</source>
        <translation>Pneus</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Body</source>
        <translation>Lataria</translation>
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
        <translation>Confiab.</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Access.</source>
        <translation>Acess.</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Mileage (km)</source>
        <translation>Quilometragem (km)</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <location filename="../src/core/Json.cpp" line="+23" />
        <source>the file is not UTF-8 text from here on</source>
        <translation>a partir daqui o arquivo não é texto UTF-8</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file is empty: it holds no value</source>
        <translation>o arquivo está vazio: não tem nenhum valor</translation>
    </message>
    <message>
        <location line="+3" />
        <source>more follows the end of the value</source>
        <translation>há mais conteúdo depois do fim do valor</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+164" />
        <source>a value is not JSON here</source>
        <translation>aqui há um valor que não é JSON</translation>
    </message>
    <message>
        <location line="-158" />
        <source>the values nest more than %1 deep</source>
        <translation>os valores se aninham em mais de %1 níveis</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the file ends where a value should be</source>
        <translation>o arquivo termina onde deveria haver um valor</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+14" />
        <source>the file ends inside an object: a '}' is missing</source>
        <translation>o arquivo termina dentro de um objeto: falta um “}”</translation>
    </message>
    <message>
        <location line="-13" />
        <source>a member's name in quotes is missing</source>
        <translation>falta o nome de um campo entre aspas</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the member "%1" is named twice</source>
        <translation>o campo “%1” aparece duas vezes</translation>
    </message>
    <message>
        <location line="+3" />
        <source>a ':' is missing after a member's name</source>
        <translation>falta um “:” depois do nome de um campo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>a ',' or '}' is missing</source>
        <translation>falta uma “,” ou um “}”</translation>
    </message>
    <message>
        <location line="+17" />
        <source>the file ends inside a list: a ']' is missing</source>
        <translation>o arquivo termina dentro de uma lista: falta um “]”</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a ',' or ']' is missing</source>
        <translation>falta uma “,” ou um “]”</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+10" />
        <source>an escape \u needs four hexadecimal digits</source>
        <translation>uma sequência de escape \u precisa de quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+5" />
        <location line="+6" />
        <source>an escape stands for half a character</source>
        <translation>uma sequência de escape representa meio caractere</translation>
    </message>
    <message>
        <location line="+11" />
        <source>the file ends inside a text: a '"' is missing</source>
        <translation>o arquivo termina dentro de um texto: falta um “"”</translation>
    </message>
    <message>
        <location line="+7" />
        <source>a text holds a control character that is not written as an escape</source>
        <translation>um texto tem um caractere de controle que não está escrito como sequência de escape</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the file ends inside a text</source>
        <translation>o arquivo termina dentro de um texto</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a text holds an escape JSON does not know</source>
        <translation>um texto tem uma sequência de escape que o JSON não conhece</translation>
    </message>
    <message>
        <location line="+24" />
        <source>a number has no digits after its '.'</source>
        <translation>um número não tem algarismos depois do “.”</translation>
    </message>
    <message>
        <location line="+5" />
        <source>a number has no digits in its exponent</source>
        <translation>um número não tem algarismos no expoente</translation>
    </message>
    <message>
        <location line="+12" />
        <source>a number is too large</source>
        <translation>um número é grande demais</translation>
    </message>
    <message>
        <location line="+98" />
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
</context>
<context>
    <name>OwnershipText</name>
    <message>
        <location filename="../src/core/OwnershipText.cpp" line="+36" />
        <source>Owning it for 1 year</source>
        <translation>Custo de ficar um ano com o carro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Owning it for %1 years</source>
        <translation>Custo de ficar %1 anos com o carro</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 km a year: %2 years old with %3 km at the end.</source>
        <translation>%1 km por ano: no fim, %2 anos de idade e %3 km rodados.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 miles a year: %2 years old with %3 miles at the end.</source>
        <translation>%1 milhas por ano: no fim, %2 anos de idade e %3 milhas rodadas.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Fuel: no fuel price set in the assumptions</source>
        <translation>Combustível: nenhum preço de combustível nas premissas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: no fuel use given in the details</source>
        <translation>Combustível: consumo não informado nos detalhes</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Fuel: %1 L/100 km at %2 a litre</source>
        <translation>Combustível: %1 l/100 km a %2 o litro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fuel: %1 mpg at %2 a gallon</source>
        <translation>Combustível: %1 mpg a %2 o galão</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Loan interest: no loan</source>
        <translation>Juros: sem financiamento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: nothing borrowed</source>
        <translation>Juros: nada financiado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Loan interest: %1 of %2 months at %3% APR on %4</source>
        <translation>Juros: %1 de %2 meses a %3% a.a. sobre %4</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Depreciation: %1 units now, %2 then</source>
        <translation>Depreciação: %1 unidades hoje, %2 no fim</translation>
    </message>
    <message>
        <location line="+3" />
        <source>left out</source>
        <translation>não incluído</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: %1 a year</source>
        <translation>Seguro: %1 por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insurance: not given</source>
        <translation>Seguro: não informado</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and tax: %1 a year</source>
        <translation>IPVA e taxas: %1 por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fees and tax: not given</source>
        <translation>IPVA e taxas: não informados</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Upkeep: %1 a year</source>
        <translation>Manutenção: %1 por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Upkeep: not given</source>
        <translation>Manutenção: não informada</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Cost of ownership</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Per year</source>
        <translation>Por ano</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Per km</source>
        <translation>Por km</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Per mile</source>
        <translation>Por milha</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Listing, VIN and notes</source>
        <translation>Anúncio, chassi e anotações</translation>
    </message>
    <message>
        <location line="+2" />
        <source>None yet: click Details to keep them with the car.</source>
        <translation>Nenhum ainda: clique em “Detalhes...” para guardá-los junto com o veículo.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Listing:</source>
        <translation>Anúncio:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>VIN, check digit right</source>
        <translation>Chassi, dígito verificador correto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN (doubtful)</source>
        <translation>Chassi (duvidoso)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>VIN</source>
        <translation>Chassi</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The VIN has the form of one, and its check digit is right.</source>
        <translation>O chassi tem um formato válido e o dígito verificador está correto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN has the form of one. Its check digit is not checked: only North American VINs (beginning with 1 to 5) must have one.</source>
        <translation>O chassi tem um formato válido. O dígito verificador não é conferido: só os chassis norte-americanos (que começam com 1 a 5) precisam ter um.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The VIN is doubtful: it has %1 characters, and a VIN has 17.</source>
        <translation>O chassi é duvidoso: ele tem %1 caracteres, e um chassi tem 17.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: it holds an I, O or Q, which no VIN does.</source>
        <translation>O chassi é duvidoso: ele tem um I, O ou Q, letras que nenhum chassi usa.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The VIN is doubtful: it holds a character other than the digits and letters a VIN is made of.</source>
        <translation>O chassi é duvidoso: ele tem um caractere que não está entre os algarismos e letras de um chassi.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The VIN is doubtful: its 9th character, the check digit, should be %1.</source>
        <translation>O chassi é duvidoso: o 9º caractere, o dígito verificador, deveria ser %1.</translation>
    </message>
</context>
<context>
    <name>PrintedReport</name>
    <message>
        <location filename="../src/output/PrintedReport.cpp" line="+59" />
        <source>No printer is set up on this computer, so the report is saved as a PDF file. To print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Não há impressora configurada neste computador, por isso o relatório é salvo como arquivo PDF. Para imprimir em papel, adicione uma impressora nas configurações de impressão do sistema.</translation>
    </message>
    <message>
        <location line="+97" />
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Vehicle #: </source>
        <translation>Veículo nº: </translation>
    </message>
    <message>
        <location line="+11" />
        <source>VELMORA EVALUATION INFORMATION</source>
        <translation>RELATÓRIO DE AVALIAÇÃO DO VELMORA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Project: </source>
        <translation>Projeto: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Date: </source>
        <translation>  Data: </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Description: </source>
        <translation>Descrição: </translation>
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
        <translation>  Ano: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Price: </source>
        <translation>Preço: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Mileage: </source>
        <translation>    Quilometragem: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>    Rating: </source>
        <translation>    Nota: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tires: </source>
        <translation>Pneus: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Body: </source>
        <translation> Lataria: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Engine: </source>
        <translation> Motor: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> DriveTrain: </source>
        <translation> Transmissão: </translation>
    </message>
    <message>
        <location line="+1" />
        <source> Overall: </source>
        <translation> Confiabilidade: </translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessories: </source>
        <translation>Acessórios: </translation>
    </message>
    <message>
        <location line="+2" />
        <source> None</source>
        <translation> Nenhum</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>    Mileage (km): </source>
        <translation>    Quilometragem (km): </translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <location filename="../src/core/ProjectFile.cpp" line="+12" />
        <source>price</source>
        <translation>o preço</translation>
    </message>
    <message>
        <location line="+1" />
        <source>mileage</source>
        <translation>a quilometragem</translation>
    </message>
    <message>
        <location line="+1" />
        <source>accessory value</source>
        <translation>o valor de um acessório</translation>
    </message>
    <message>
        <location line="+15" />
        <source>has a damaged vehicle %1: its %2 %3.</source>
        <translation>tem um registro corrompido no veículo %1: %2 %3.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>holds %1 vehicles; a project holds at most %2.</source>
        <translation>tem %1 veículos; um projeto comporta no máximo %2.</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+88" />
        <source>is not a Velmora details file, so the project's details do not replace it</source>
        <translation>não é um arquivo de detalhes do Velmora, por isso os detalhes do projeto não o substituem</translation>
    </message>
    <message>
        <location line="+6" />
        <source>holds a Velmora project; its details never replace a project file</source>
        <translation>contém um projeto do Velmora; os detalhes dele nunca substituem um arquivo de projeto</translation>
    </message>
    <message>
        <location filename="../src/platform/ProjectFiles.cpp" line="+62" />
        <source>is the project itself; an export never replaces a project file</source>
        <translation>é o próprio projeto; uma exportação nunca substitui um arquivo de projeto</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project; an export never replaces a project file</source>
        <translation>contém um projeto do Velmora; uma exportação nunca substitui um arquivo de projeto</translation>
    </message>
    <message>
        <location line="+8" />
        <source>holds a Velmora project's details; an export never replaces them</source>
        <translation>contém os detalhes de um projeto do Velmora; uma exportação nunca os substitui</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../src/widgets/SpinButtons.cpp" line="+400" />
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <location filename="../src/output/ReportTexts.cpp" line="+14" />
        <source>Velmora evaluation</source>
        <translation>Avaliação do Velmora</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1/Unit</source>
        <translation>%1/un.</translation>
    </message>
</context>
<context>
    <name>Sidecar</name>
    <message>
        <location filename="../src/core/Sidecar.cpp" line="+124" />
        <source>cannot be read: its %1 is not a number.</source>
        <translation>não pode ser lido: o campo %1 não é um número.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a text.</source>
        <translation>não pode ser lido: o campo %1 não é um texto.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not a list.</source>
        <translation>não pode ser lido: o campo %1 não é uma lista.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>cannot be read: its %1 is not an object.</source>
        <translation>não pode ser lido: o campo %1 não é um objeto.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>cannot be read: its %1 is %2, not a number from %3 to %4.</source>
        <translation>não pode ser lido: o campo %1 é %2, não um número de %3 a %4.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>cannot be read: its %1 is %2, not a whole number.</source>
        <translation>não pode ser lido: o campo %1 é %2, não um número inteiro.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+164" />
        <source>cannot be read: its %1 is missing.</source>
        <translation>não pode ser lido: falta o campo %1.</translation>
    </message>
    <message>
        <location line="-148" />
        <source>cannot be read: its %1 is longer than %2 characters.</source>
        <translation>não pode ser lido: o campo %1 tem mais de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>cannot be read: its %1 is "%2", not an http or https link.</source>
        <translation>não pode ser lido: o campo %1 é “%2”, não um link http ou https.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text without control characters.</source>
        <translation>não pode ser lido: o campo %1 é “%2”, não um texto sem caracteres de controle.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: its %1 is "%2", not a text whose only control characters are line breaks and tabs.</source>
        <translation>não pode ser lido: o campo %1 é “%2”, não um texto cujos únicos caracteres de controle sejam quebras de linha e tabulações.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" in "%2"</source>
        <translation>“%1” de “%2”</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" in "%2" of "%3"</source>
        <translation>“%1” de “%2” em “%3”</translation>
    </message>
    <message>
        <location line="+15" />
        <source>cannot be read: its %1 holds more than %2 cars.</source>
        <translation>não pode ser lido: o campo %1 tem mais de %2 veículos.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>cannot be read: its item %1 of "%2" is not an object.</source>
        <translation>não pode ser lido: o item %1 de “%2” não é um objeto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" in item %2 of "%3"</source>
        <translation>“%1” do item %2 de “%3”</translation>
    </message>
    <message>
        <location line="+44" />
        <source>cannot be read: it is larger than %1 MB.</source>
        <translation>não pode ser lido: ele tem mais de %1 MB.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>cannot be read: it is not JSON text (%1).</source>
        <translation>não pode ser lido: não é texto JSON (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>cannot be read: it is not a Velmora details file.</source>
        <translation>não pode ser lido: não é um arquivo de detalhes do Velmora.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1"</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+3" />
        <source>cannot be read: it was written by a later Velmora (details version %1; this one reads version %2).</source>
        <translation>não pode ser lido: foi gravado por uma versão mais nova do Velmora (detalhes na versão %1; esta lê a versão %2).</translation>
    </message>
    <message>
        <location line="+66" />
        <source>A car without description</source>
        <translation>Veículo sem descrição</translation>
    </message>
</context>
<context>
    <name>TAssumptionsDlg</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="+249" />
        <source>Assumptions</source>
        <translation>Premissas</translation>
    </message>
    <message>
        <location line="+2" />
        <source>What every car of the project is reckoned to cost to own.</source>
        <translation>O que se considera para calcular quanto custa ter cada veículo do projeto.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Years of ownership:</source>
        <translation>&amp;Tempo com o carro (anos):</translation>
    </message>
    <message>
        <location line="+7" />
        <source>not set: fuel is left out</source>
        <translation>não definido: o combustível fica de fora</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Loan</source>
        <translation>&amp;Financiamento</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Down &amp;payment (%):</source>
        <translation>&amp;Entrada (%):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;APR (%):</source>
        <translation>&amp;Juros ao ano (%):</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Months:</source>
        <translation>Pra&amp;zo (meses):</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Distance a year (km):</source>
        <translation>&amp;Distância por ano (km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Distance a year (miles):</source>
        <translation>&amp;Distância por ano (milhas):</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Fuel price a litre:</source>
        <translation>&amp;Preço do combustível por litro:</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel price a gallon:</source>
        <translation>&amp;Preço do combustível por galão:</translation>
    </message>
    <message>
        <location line="+22" />
        <source>The distance a year</source>
        <translation>A distância por ano</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give the distance a year: 0 or more.</source>
        <translation>Informe a distância por ano: 0 ou mais.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The fuel price</source>
        <translation>O preço do combustível</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The down payment</source>
        <translation>A entrada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The APR</source>
        <translation>A taxa de juros ao ano</translation>
    </message>
</context>
<context>
    <name>TCarAboutDlg</name>
    <message>
        <location filename="../src/app/AboutDialog.cpp" line="+27" />
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Velmora program icon</source>
        <translation>Ícone do programa Velmora</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Velmora Project</source>
        <translation>Projeto Velmora</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Free software for people shopping for a used car, rating every candidate by what it costs for the value it has left</source>
        <translation>Software livre para quem procura um carro usado: dá a cada candidato uma nota conforme o que ele custa pelo valor que ainda tem</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The help is in English.</source>
        <translation>A ajuda está em inglês.</translation>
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
        <translation>Detalhes do veículo</translation>
    </message>
    <message>
        <location line="+13" />
        <source>https://</source>
        <translation>https://</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Listing link:</source>
        <translation>&amp;Link do anúncio:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;VIN:</source>
        <translation>&amp;Chassi:</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&amp;Insurance a year:</source>
        <translation>&amp;Seguro por ano:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fees and &amp;tax a year:</source>
        <translation>&amp;IPVA e taxas por ano:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Upkeep a year:</source>
        <translation>Ma&amp;nutenção por ano:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Notes:</source>
        <translation>&amp;Anotações:</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A car without description</source>
        <translation>Veículo sem descrição</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Fuel use (L/100 km):</source>
        <translation>Consu&amp;mo (l/100 km):</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Fuel use (mpg):</source>
        <translation>Consu&amp;mo (mpg):</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The listing link must be a web address that begins with http:// or https://, such as https://cars.example/123.</source>
        <translation>O link do anúncio precisa ser um endereço da web que comece com http:// ou https://, como https://cars.example/123.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The fuel use</source>
        <translation>O consumo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The insurance a year</source>
        <translation>O valor do seguro por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The fees and tax a year</source>
        <translation>O valor de IPVA e taxas por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The upkeep a year</source>
        <translation>O valor da manutenção por ano</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The notes may hold at most %1 characters.</source>
        <translation>As anotações podem ter no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>TCarEditDlg</name>
    <message>
        <location filename="../src/entry/VehicleWizard.cpp" line="+27" />
        <source>Vehicle Entry Wizard</source>
        <translation>Assistente de cadastro de veículo</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+80" />
        <source>Next &gt;&gt;</source>
        <translation>Avançar &gt;&gt;</translation>
    </message>
    <message>
        <location line="+76" />
        <source>the price</source>
        <translation>o preço</translation>
    </message>
    <message>
        <location line="+1" />
        <source>the mileage</source>
        <translation>a quilometragem</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the value of accessory %1</source>
        <translation>o valor do acessório %1</translation>
    </message>
    <message>
        <location line="+14" />
        <source>This vehicle cannot be rated: %1 on the page "%2" must be between %3.</source>
        <translation>Este veículo não pode ser avaliado: %1 na página “%2” precisa estar entre %3.</translation>
    </message>
    <message>
        <location line="+201" />
        <source>No Model Specified
Enter name to search for in
the "Model Name" box.</source>
        <translation>Nenhum modelo informado
Digite o nome a procurar na
caixa “Nome do modelo”.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Matches Not Found</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <location filename="../src/entry/VehicleWizardLayout.cpp" line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Vechicle Description</source>
        <translation>Descrição do veículo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Enter a short description of the vehicle. Just enter a few words to help you remember the vehicle.</source>
        <translation>Digite uma descrição curta do veículo. Algumas palavras bastam para você se lembrar dele.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Makes and Models</source>
        <translation>Marcas e modelos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the Make and Model of the vehicle. You can select them from the lists. If they are not in the list, click on the box and type in the correct Make and Model.</source>
        <translation>Escolha a marca e o modelo do veículo nas listas. Se não estiverem lá, clique na caixa e digite a marca e o modelo corretos.</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+7" />
        <source>Make Name</source>
        <translation>Nome da marca</translation>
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
        <translation>Nome do modelo</translation>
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
        <translation>Procurar por modelo</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Vehicle Year</source>
        <translation>Ano do veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle date. You can use the up and down arrows to change the date.</source>
        <translation>Digite o ano do veículo. Você pode mudá-lo com as setas para cima e para baixo.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Vehicle Price</source>
        <translation>Preço do veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter the asking price of the vehicle. The up and down arrows will change the price in %1 increments.</source>
        <translation>Digite o preço pedido pelo veículo. As setas para cima e para baixo mudam o preço de %1 em %1.</translation>
    </message>
    <message>
        <source>Vehicle Mileage (km)</source>
        <translation>Quilometragem do veículo (km)</translation>
    </message>
    <message>
        <source>Enter vehicle mileage in kilometres. The up and down arrow buttons will change the mileage in increments of %1 km.</source>
        <translation>Digite a quilometragem do veículo em quilômetros. Os botões de seta para cima e para baixo mudam a quilometragem de %1 em %1 km.</translation>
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
        <translation>Quilometragem do veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter vehicle mileage. The up and down arrow buttons will change the mileage increments of 500</source>
        <translation>Digite a quilometragem do veículo. Os botões de seta para cima e para baixo mudam a quilometragem de 500 em 500.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Average</source>
        <translation>Médio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Fair</source>
        <translation>Regular</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Poor</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Tire Wear</source>
        <translation>Desgaste dos pneus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select remaining tire life. If you don't have an estimate, select 50%.</source>
        <translation>Escolha a vida útil restante dos pneus. Se não tiver uma estimativa, escolha 50%.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remaining Life</source>
        <translation>Vida restante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>100% - New</source>
        <translation>100% – Novos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  75% - Remaining</source>
        <translation>  75% – Restantes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  50% - Remaining</source>
        <translation>  50% – Restantes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>  25% - Remaining</source>
        <translation>  25% – Restantes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>    0% - Worn out</source>
        <translation>    0% – Gastos</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Body Condition</source>
        <translation>Estado da lataria</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a body condition. If you don't have an estimate, select "average."</source>
        <translation>Escolha o estado da lataria. Se não tiver uma estimativa, escolha “Médio”.</translation>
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
        <translation>Nova/Restaurada</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Engine Condition</source>
        <translation>Estado do motor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an estimate, select "average." </source>
        <translation>Escolha o estado do motor. Um mecânico deve conseguir avaliá-lo. Se não tiver uma estimativa, escolha “Médio”. </translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+5" />
        <source>New/Rebuilt</source>
        <translation>Novo/Retificado</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Drivetrain Condition</source>
        <translation>Estado da transmissão</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't have an estimate, select "Average." </source>
        <translation>Escolha o estado do câmbio e da transmissão. Um mecânico pode lhe dar uma estimativa. Se não tiver uma, escolha “Médio”. </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Reliability Rating</source>
        <translation>Confiabilidade</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an estimate, select "Average."</source>
        <translation>Escolha um nível de confiabilidade. Use as avaliações de consumidores de revistas e sites. Se não tiver uma estimativa, escolha “Médio”.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Accessories</source>
        <translation>Acessórios</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter information about accessories that add to the value of the vehicle. </source>
        <translation>Informe os acessórios que aumentam o valor do veículo. </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Accessory</source>
        <translation>Acessório</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Accessory %1</source>
        <translation>Acessório %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Value %1</source>
        <translation>Valor %1</translation>
    </message>
    <message>
        <source>Vehicle Price (%1)</source>
        <translation>Preço do veículo (%1)</translation>
    </message>
</context>
<context>
    <name>TCarOptionsDlg</name>
    <message>
        <location filename="../src/welcome/OptionsDialog.cpp" line="+23" />
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Show Welcome Wizard</source>
        <translation>Mostrar o assistente de boas-vindas</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Lan&amp;guage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The desktop's language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Standard colours</source>
        <translation>Cores &amp;padrão</translation>
    </message>
    <message>
        <location line="+0" />
        <source>C&amp;lassic colours</source>
        <translation>Cores c&amp;lássicas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>High-co&amp;ntrast colours</source>
        <translation>Alto co&amp;ntraste</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Velmora speaks the language you chose when it starts again.</source>
        <translation>O Velmora usará o idioma escolhido na próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>&amp;Miles</source>
        <translation>&amp;Milhas</translation>
    </message>
    <message>
        <source>&amp;Kilometres</source>
        <translation>&amp;Quilômetros</translation>
    </message>
    <message>
        <source>Currenc&amp;y symbol</source>
        <translation>&amp;Símbolo da moeda</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Símbolo da moeda</translation>
    </message>
    <message>
        <source>"%1" cannot be a currency symbol: a symbol has one to eight characters, none of them a digit.</source>
        <translation>“%1” não pode ser um símbolo de moeda: um símbolo tem de um a oito caracteres, e nenhum deles pode ser um algarismo.</translation>
    </message>
</context>
<context>
    <name>TDealBrowser</name>
    <message>
        <location filename="../src/app/DealPane.cpp" line="+150" />
        <source>Deal details</source>
        <translation>Detalhes da compra</translation>
    </message>
    <message>
        <location line="+61" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
</context>
<context>
    <name>TDealPane</name>
    <message>
        <location line="+12" />
        <source>Deal Details</source>
        <translation>Detalhes da compra</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Details...</source>
        <translation>Detalhes...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Assumptions...</source>
        <translation>Premissas...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Listing</source>
        <translation>Abrir o anúncio</translation>
    </message>
</context>
<context>
    <name>THelpBrowser</name>
    <message>
        <location filename="../src/help/HelpBrowser.cpp" line="+20" />
        <source>&lt;html&gt;&lt;body&gt;&lt;h2&gt;This page is not in the help file&lt;/h2&gt;&lt;p&gt;The help file has no page named &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;h2&gt;Esta página não está no arquivo de ajuda&lt;/h2&gt;&lt;p&gt;O arquivo de ajuda não tem nenhuma página chamada &lt;i&gt;%1&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../src/help/HelpWindow.cpp" line="+70" />
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <location line="+54" />
        <source>&amp;Type in the keyword to find:</source>
        <translation>&amp;Digite a palavra-chave a encontrar:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Display</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Type in the &amp;word(s) to search for:</source>
        <translation>Digite as &amp;palavras a pesquisar:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;List Topics</source>
        <translation>&amp;Listar tópicos</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+118" />
        <source>1 topic found</source>
        <translation>1 tópico encontrado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 topics found</source>
        <translation>%1 tópicos encontrados</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Print Topic</source>
        <translation>Imprimir tópico</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <location filename="../src/platform/IniFile.cpp" line="+74" />
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <location filename="../src/app/CsvCommands.cpp" line="+20" />
        <source>CSV Files|*.csv|All Files|*.*</source>
        <translation>Arquivos CSV|*.csv|Todos os arquivos|*.*</translation>
    </message>
    <message>
        <location line="+13" />
        <source>%1 was written, but an import of it would refuse these vehicles:</source>
        <translation>%1 foi gravado, mas uma importação dele recusaria estes veículos:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Import from CSV</source>
        <translation>Importar de CSV</translation>
    </message>
    <message>
        <location filename="../src/app/DealCommands.cpp" line="+44" />
        <source>&amp;Deal Details</source>
        <translation>&amp;Detalhes da compra</translation>
    </message>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+151" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+133" />
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+1" />
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+187" />
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../src/app/MainWindowLayout.cpp" line="+0" />
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+77" />
        <source>This project already holds %1 vehicles, the most a project can hold.</source>
        <translation>Este projeto já tem %1 veículos, o máximo que um projeto comporta.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Do Really Want To Delete: </source>
        <translation>Deseja mesmo excluir? </translation>
    </message>
    <message>
        <location filename="../src/app/MainWindowLayout.cpp" line="-266" />
        <source>Add Vehicle</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Edit Vehicle</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete Vehicle</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Sort Ratings</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Save Ratings</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Print Ratings</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <location line="+18" />
        <source>&amp;New Project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Open Project...</source>
        <translation>A&amp;brir projeto...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Reopen Project</source>
        <translation>Reabrir pro&amp;jeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Save Project</source>
        <translation>&amp;Salvar projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save Project &amp;As...</source>
        <translation>Salvar projeto &amp;como...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Import from CSV...</source>
        <translation>&amp;Importar de CSV...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impressão...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Visualizar impressão...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Welcome Wizard...</source>
        <translation>&amp;Assistente de boas-vindas...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Add New Vehicle...</source>
        <translation>&amp;Adicionar veículo...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit Vehilce...</source>
        <translation>&amp;Editar veículo...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Delete Vechile</source>
        <translation>E&amp;xcluir veículo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Car Deta&amp;ils...</source>
        <translation>Detalhes do &amp;veículo...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ownership Assum&amp;ptions...</source>
        <translation>&amp;Premissas do custo de propriedade...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Sort Ratings</source>
        <translation>&amp;Ordenar avaliações</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Rating &amp;Chart</source>
        <translation>&amp;Gráfico de avaliações</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Program Options...</source>
        <translation>&amp;Opções do programa...</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Pesquisar na ajuda...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;How to Use Help</source>
        <translation>Co&amp;mo usar a ajuda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <location line="+28" />
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Vehicle ratings</source>
        <translation>Avaliações dos veículos</translation>
    </message>
    <message>
        <location line="+30" />
        <source> Cars:</source>
        <translation> Carros:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Number of vehicles</source>
        <translation>Número de veículos</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Best:</source>
        <translation> Melhor:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Best rating</source>
        <translation>Melhor nota</translation>
    </message>
    <message>
        <location line="+1" />
        <source>  Worst:</source>
        <translation>  Pior:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Worst rating</source>
        <translation>Pior nota</translation>
    </message>
    <message>
        <location line="+1" />
        <source> Modified:</source>
        <translation> Alterado:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+83" />
        <source>%1

The project opened without the details kept there: listing links, VINs, notes, running costs and assumptions. The file is left as it is; when the project is saved, a copy of it is kept as %2.bak.</source>
        <translation>%1

O projeto foi aberto sem os detalhes guardados nele: links de anúncios, chassis, anotações, custos de uso e premissas. O arquivo fica como está; quando o projeto for salvo, uma cópia dele será mantida como %2.bak.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 keeps the details of a car that is not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 guarda os detalhes de um veículo que não está no projeto:%2

Eles continuam no arquivo e são salvos de novo com o projeto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 keeps the details of %3 cars that are not in the project:%2

They stay in the file and are saved again with the project.</source>
        <translation>%1 guarda os detalhes de %3 veículos que não estão no projeto:%2

Eles continuam no arquivo e são salvos de novo com o projeto.</translation>
    </message>
    <message>
        <location filename="../src/app/ProjectCommands.cpp" line="+81" />
        <source>Open Car Rating File</source>
        <translation>Abrir arquivo de avaliações</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car|All Files|*.*</source>
        <translation>Arquivos de avaliações|*.car|Todos os arquivos|*.*</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Save Car Rating As</source>
        <translation>Salvar avaliações como</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Car Rating Files|*.car</source>
        <translation>Arquivos de avaliações|*.car</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Save Changes?</source>
        <translation>Salvar as alterações?</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Save Changes To %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
    <message>
        <location filename="../src/app/OwnershipCommands.cpp" line="+35" />
        <source>The desktop has no browser to open the listing with:
%1</source>
        <translation>O sistema não tem um navegador para abrir o anúncio:
%1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The listing link is not an http or https address, so it is not opened:
%1</source>
        <translation>O link do anúncio não é um endereço http ou https, por isso não é aberto:
%1</translation>
    </message>
</context>
<context>
    <name>TOwnershipDialogs</name>
    <message>
        <location filename="../src/entry/OwnershipDialogs.cpp" line="-177" />
        <source>%1 must be a number from %2 to %3, or left empty.</source>
        <translation>%1 precisa ser um número de %2 a %3, ou ficar em branco.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>Imprimir para arquivo (PDF)</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Print Setup</source>
        <translation>Configurar impressão</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No printer is set up on this computer. The report can be saved as a PDF file; to print on paper, add a printer in the desktop's printer settings.</source>
        <translation>Não há impressora configurada neste computador. O relatório pode ser salvo como arquivo PDF; para imprimir em papel, adicione uma impressora nas configurações de impressão do sistema.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P&amp;ortrait</source>
        <translation>Re&amp;trato</translation>
    </message>
    <message>
        <location line="+2" />
        <source>L&amp;andscape</source>
        <translation>Paisa&amp;gem</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Left:</source>
        <translation>&amp;Esquerda:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Top:</source>
        <translation>&amp;Superior:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Right:</source>
        <translation>&amp;Direita:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Bottom:</source>
        <translation>I&amp;nferior:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Printer:</source>
        <translation>&amp;Impressora:</translation>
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
        <translation>A impressora já está imprimindo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The print job could not be started</source>
        <translation>Não foi possível iniciar o trabalho de impressão</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The printer is not printing</source>
        <translation>A impressora não está imprimindo</translation>
    </message>
    <message>
        <location line="+67" />
        <source>The printer could not start a new page</source>
        <translation>A impressora não conseguiu começar uma página nova</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The printer stopped printing</source>
        <translation>A impressora parou de imprimir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The printer reported an error</source>
        <translation>A impressora informou um erro</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The report could not be handed to the printer "%1": %2. Nothing was printed.</source>
        <translation>Não foi possível entregar o relatório à impressora “%1”: %2. Nada foi impresso.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The print job could not be finished</source>
        <translation>Não foi possível concluir o trabalho de impressão</translation>
    </message>
</context>
<context>
    <name>TProjectDocument</name>
    <message>
        <location filename="../src/document/ProjectDocument.cpp" line="+8" />
        <source>Add Vehicle</source>
        <translation>Adicionar veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Vehicle</source>
        <translation>Editar veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete Vehicle</source>
        <translation>Excluir veículo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sort Ratings</source>
        <translation>Ordenar avaliações</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Project</source>
        <translation>Abrir projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Import from CSV</source>
        <translation>Importar de CSV</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Details</source>
        <translation>Editar detalhes</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit Assumptions</source>
        <translation>Editar premissas</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Undo %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
</context>
<context>
    <name>TQtExtras</name>
    <message>
        <location filename="../src/platform/QtExtras.cpp" line="+27" />
        <source>Printing and SVG pictures need %1, which could not be loaded: %2</source>
        <translation>A impressão e as imagens SVG precisam de %1, que não pôde ser carregado: %2</translation>
    </message>
</context>
<context>
    <name>TRatingChart</name>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+42" />
        <source>%1 a year</source>
        <translation>%1 por ano</translation>
    </message>
    <message>
        <location filename="../src/output/RatingChart.cpp" line="+81" />
        <source>Best up to %1</source>
        <translation>Melhor até %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Worst from %1</source>
        <translation>Pior a partir de %1</translation>
    </message>
    <message>
        <location line="+80" />
        <source>%1, %2, %3 a year, %4 band</source>
        <translation>%1, %2, %3 por ano, faixa %4</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, cheapest to own</source>
        <translation>, o mais barato de manter</translation>
    </message>
    <message>
        <location line="+60" />
        <source>%1, %2, %3 per unit, %4 band</source>
        <translation>%1, %2, %3 por unidade, faixa %4</translation>
    </message>
    <message>
        <location line="+4" />
        <source>, best buy</source>
        <translation>, melhor compra</translation>
    </message>
    <message>
        <location line="+28" />
        <source>No vehicles to chart yet.</source>
        <translation>Ainda não há veículos no gráfico.</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+120" />
        <source>Rating chart</source>
        <translation>Gráfico de avaliações</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One bar per vehicle, the best rating first</source>
        <translation>Uma barra por veículo, a melhor nota primeiro</translation>
    </message>
    <message>
        <location line="-1" />
        <source>One bar per vehicle, the lowest cost of ownership a year first</source>
        <translation>Uma barra por veículo, primeiro o menor custo de propriedade por ano</translation>
    </message>
</context>
<context>
    <name>TRatingChartDock</name>
    <message>
        <location filename="../src/app/RatingChartDock.cpp" line="+26" />
        <source>Rating Chart</source>
        <translation>Gráfico de avaliações</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save Chart As...</source>
        <translation>Salvar gráfico como...</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rating (cost/unit)</source>
        <translation>Nota (custo/un.)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Cost per year</source>
        <translation>Custo por ano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <location line="+47" />
        <source>Save Chart As</source>
        <translation>Salvar gráfico como</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PNG Images|*.png|SVG Images|*.svg</source>
        <translation>Imagens PNG|*.png|Imagens SVG|*.svg</translation>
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
        <translation>Não foi possível acessar %1
Talvez você não tenha permissão para acessar essa pasta</translation>
    </message>
</context>
<context>
    <name>TWelcomeDlg</name>
    <message>
        <location filename="../src/welcome/WelcomeDialog.cpp" line="+30" />
        <source>Welcome To Velmora</source>
        <translation>Bem-vindo ao Velmora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Open Your Last Project</source>
        <translation>Abrir seu último projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create New Project</source>
        <translation>Criar um projeto novo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open An Existing Project</source>
        <translation>Abrir um projeto existente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Don't Show This Screen Again</source>
        <translation>Não mostrar esta tela de novo</translation>
    </message>
</context>
<context>
    <name>ValueLimits</name>
    <message>
        <location filename="../src/core/ValueLimits.cpp" line="+39" />
        <source>is not a number</source>
        <translation>não é um número</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not a finite number</source>
        <translation>não é um número finito</translation>
    </message>
    <message>
        <location line="+1" />
        <source>is not between %1</source>
        <translation>não está entre %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
        <translation>Ruim</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <location line="-3" />
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>uma pasta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a pipe</source>
        <translation>um pipe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <location line="+29" />
        <source>is %1, not a file</source>
        <translation>é %1, não um arquivo</translation>
    </message>
    <message>
        <location line="+189" />
        <source>is a named pipe that no program reads from</source>
        <translation>é um pipe nomeado do qual nenhum programa lê</translation>
    </message>
    <message>
        <location line="+73" />
        <location line="+20" />
        <source>is a link to %1, which does not exist</source>
        <translation>é um link para %1, que não existe</translation>
    </message>
</context>
</TS>
