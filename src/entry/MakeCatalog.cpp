/*
 * Holds one constant table of make and model pairs and answers look-ups by walking it from the
 * top. The makes, or the models of one make, are read out into string lists; a typed beginning is
 * matched against such a list or against the items of a list box; a typed model is traced back to
 * its row. Nothing is cached or indexed, so the order of the rows decides both the order of the
 * lists and which row wins a tie. The look-ups keep no state between calls.
 */
#include "entry/MakeCatalog.h"

#include <QListWidget>

#include "core/Formatting.h"
#include "platform/QtText.h"

// Laid out by hand: each make begins a line.
// clang-format off
const std::array<TMakeModel, MakeModelCount> MakeModelTable{{
  {"Acura", "CL"}, {"Acura", "Integra"}, {"Acura", "Legend"}, {"Acura", "NSX"}, {"Acura", "RL"},
  {"Acura", "SLX"}, {"Acura", "TL"}, {"Acura", "Vigor"},
  {"Alfa Romeo", "164"}, {"Alfa Romeo", "GTV-6"}, {"Alfa Romeo", "Milano"}, {"Alfa Romeo", "Spider"},
  {"Alfa Romeo", "Sprint"},
  {"AM General", "Hummer"},
  {"AMC", "Alliance"}, {"AMC", "AMX"}, {"AMC", "Concord"}, {"AMC", "Eagle"}, {"AMC", "Encore"},
  {"AMC", "Gremlin"}, {"AMC", "GTA"}, {"AMC", "Matador"}, {"AMC", "Pacer"}, {"AMC", "Spirit"},
  {"Audi", "100"}, {"Audi", "200"}, {"Audi", "4000"}, {"Audi", "5000"}, {"Audi", "80"}, {"Audi", "90"},
  {"Audi", "A4"}, {"Audi", "A6"}, {"Audi", "A8"}, {"Audi", "Cabriolet"}, {"Audi", "Fox"}, {"Audi", "GT"},
  {"Audi", "Quattro"}, {"Audi", "S4"}, {"Audi", "S6"},
  {"Austin-Healey", "100"}, {"Austin-Healey", "3000"}, {"Austin-Healey", "Sprite"},
  {"Bertone", "Bertone"}, {"Bertone", "X1/9"},
  {"BMW", "318"}, {"BMW", "320i"}, {"BMW", "323i"}, {"BMW", "325"}, {"BMW", "328"}, {"BMW", "524"},
  {"BMW", "525"}, {"BMW", "528"}, {"BMW", "530"}, {"BMW", "533"}, {"BMW", "535"}, {"BMW", "540"},
  {"BMW", "633CSi"}, {"BMW", "635CSi"}, {"BMW", "733i"}, {"BMW", "735"}, {"BMW", "740i"}, {"BMW", "750iL"},
  {"BMW", "840Ci"}, {"BMW", "850Ci"}, {"BMW", "850CSi"}, {"BMW", "850i"}, {"BMW", "L6"}, {"BMW", "L7"},
  {"BMW", "M3"}, {"BMW", "M5"}, {"BMW", "M6"}, {"BMW", "Z3"},
  {"Buick", "Century"}, {"Buick", "Electra"}, {"Buick", "Estate"}, {"Buick", "LeSabre"},
  {"Buick", "Park Avenue"}, {"Buick", "Reatta"}, {"Buick", "Regal"}, {"Buick", "Riviera"},
  {"Buick", "Roadmaster"}, {"Buick", "Skyhawk"}, {"Buick", "Skylark"}, {"Buick", "Somerset Regal"},
  {"Buick", "Somerset"},
  {"Cadillac", "Allante"}, {"Cadillac", "Brougham"}, {"Cadillac", "Catera"}, {"Cadillac", "Cimarron"},
  {"Cadillac", "DeVille"}, {"Cadillac", "Eldorado"}, {"Cadillac", "Fleetwood Brhm"},
  {"Cadillac", "Fleetwood Brougham"}, {"Cadillac", "Fleetwood"}, {"Cadillac", "Seventy-Five"},
  {"Cadillac", "Seville"}, {"Cadillac", "Sixty Special"},
  {"Chevrolet", "APV"}, {"Chevrolet", "Astro"}, {"Chevrolet", "Beretta"}, {"Chevrolet", "Blazer"},
  {"Chevrolet", "Camaro"}, {"Chevrolet", "Caprice Classic"}, {"Chevrolet", "Caprice"},
  {"Chevrolet", "Cavalier"}, {"Chevrolet", "Celebrity"}, {"Chevrolet", "Chevette"},
  {"Chevrolet", "Citation II"}, {"Chevrolet", "Citation"}, {"Chevrolet", "Corsica"},
  {"Chevrolet", "Corvette"}, {"Chevrolet", "El Camino"}, {"Chevrolet", "Express Van"},
  {"Chevrolet", "G-Series Van"}, {"Chevrolet", "Impala SS"}, {"Chevrolet", "Impala"},
  {"Chevrolet", "Lumina APV"}, {"Chevrolet", "Lumina"}, {"Chevrolet", "Malibu"},
  {"Chevrolet", "Monte Carlo"}, {"Chevrolet", "Monza"}, {"Chevrolet", "Nova"}, {"Chevrolet", "S10 Blazer"},
  {"Chevrolet", "Sportvan"}, {"Chevrolet", "Sprint"}, {"Chevrolet", "Tahoe"}, {"Chevrolet", "Venture"},
  {"Chevrolet/Geo", "Spectrum"}, {"Chevrolet/Geo", "Tracker"},
  {"Chevrolet/GMC", "Suburban"},
  {"Chrysler", "Cirrus"}, {"Chrysler", "Concorde"}, {"Chrysler", "Conquest"}, {"Chrysler", "Cordoba"},
  {"Chrysler", "E Class"}, {"Chrysler", "Executive"}, {"Chrysler", "Fifth Ave"}, {"Chrysler", "Imperial"},
  {"Chrysler", "Laser"}, {"Chrysler", "LeBaron"}, {"Chrysler", "LHS"}, {"Chrysler", "New Yorker"},
  {"Chrysler", "Newport"}, {"Chrysler", "Sebring"}, {"Chrysler", "TC"},
  {"Chrysler Van", "Town & Country"},
  {"Daihatsu", "Charade"}, {"Daihatsu", "Rocky"},
  {"Dodge", "024"}, {"Dodge", "400"}, {"Dodge", "600"}, {"Dodge", "Aries America"}, {"Dodge", "Aries"},
  {"Dodge", "Aspen"}, {"Dodge", "Avenger"}, {"Dodge", "Caravan"}, {"Dodge", "Challenger"},
  {"Dodge", "Charger"}, {"Dodge", "Colt Vista"}, {"Dodge", "Colt"}, {"Dodge", "Diplomat"},
  {"Dodge", "Durango"}, {"Dodge", "Dynasty"}, {"Dodge", "Grand Caravan"}, {"Dodge", "Intrepid"},
  {"Dodge", "Lancer"}, {"Dodge", "Magnum XE"}, {"Dodge", "Mini Ram Van"}, {"Dodge", "Mirada"},
  {"Dodge", "Monaco"}, {"Dodge", "Omni America"}, {"Dodge", "Omni"}, {"Dodge", "Raider"}, {"Dodge", "Ram"},
  {"Dodge", "Ramcharger"}, {"Dodge", "Shadow"}, {"Dodge", "Spirit"}, {"Dodge", "Sportsman"},
  {"Dodge", "St Regis"}, {"Dodge", "Stealth"}, {"Dodge", "Stratus"}, {"Dodge", "Tradesman"},
  {"Dodge", "Viper"},
  {"Dodge/Pl", "Conquest"},
  {"Dodge/Plymouth", "Neon"},
  {"Eagle", "Medallion"}, {"Eagle", "Premier"}, {"Eagle", "Summit"}, {"Eagle", "Talon"}, {"Eagle", "Vision"},
  {"Fiat", "124"}, {"Fiat", "128"}, {"Fiat", "131"}, {"Fiat", "Brava"}, {"Fiat", "Spider 2000"},
  {"Fiat", "Strada"}, {"Fiat", "X1/9"},
  {"Ford", "Aerostar"}, {"Ford", "Aspire"}, {"Ford", "Bronco II"}, {"Ford", "Bronco"},
  {"Ford", "Club Wagon"}, {"Ford", "Contour"}, {"Ford", "Country Squire"}, {"Ford", "Crown Victoria"},
  {"Ford", "Econoline"}, {"Ford", "Escort"}, {"Ford", "EXP"}, {"Ford", "Expedition"}, {"Ford", "Explorer"},
  {"Ford", "Fairmont"}, {"Ford", "Festiva"}, {"Ford", "Fiesta"}, {"Ford", "Granada"}, {"Ford", "LTD II"},
  {"Ford", "LTD"}, {"Ford", "Mustang II"}, {"Ford", "Mustang"}, {"Ford", "Pinto"}, {"Ford", "Probe"},
  {"Ford", "Ranchero"}, {"Ford", "Taurus"}, {"Ford", "Tempo"}, {"Ford", "Thunderbird"}, {"Ford", "Windstar"},
  {"Geo", "Metro"}, {"Geo", "Prizm"}, {"Geo", "Storm"},
  {"GMC", "Caballero"}, {"GMC", "Envoy"}, {"GMC", "Jimmy"}, {"GMC", "Rally"}, {"GMC", "S15 Jimmy"},
  {"GMC", "Safari"}, {"GMC", "Savana Van"}, {"GMC", "Vandura"}, {"GMC", "Yukon"},
  {"Honda", "Accord"}, {"Honda", "Civic"}, {"Honda", "CR-V"}, {"Honda", "del Sol"}, {"Honda", "Odyssey"},
  {"Honda", "Passport"}, {"Honda", "Prelude"},
  {"Hyundai", "Accent"}, {"Hyundai", "Elantra"}, {"Hyundai", "Excel"}, {"Hyundai", "Scoupe"},
  {"Hyundai", "Sonata"}, {"Hyundai", "Tiburon"},
  {"Infiniti", "G20"}, {"Infiniti", "I30"}, {"Infiniti", "J30"}, {"Infiniti", "M30"}, {"Infiniti", "Q45"},
  {"Infiniti", "QX4"},
  {"International", "Scout"},
  {"Isuzu", "Amigo"}, {"Isuzu", "Hombre"}, {"Isuzu", "I-Mark"}, {"Isuzu", "Impulse"}, {"Isuzu", "Oasis"},
  {"Isuzu", "Rodeo"}, {"Isuzu", "Stylus"}, {"Isuzu", "Trooper II"}, {"Isuzu", "Trooper"},
  {"Jaguar", "XJ12"}, {"Jaguar", "XJ6"}, {"Jaguar", "XJ6L"}, {"Jaguar", "XJ8"}, {"Jaguar", "XJR"},
  {"Jaguar", "XJR-S"}, {"Jaguar", "XJS"}, {"Jaguar", "XK8"},
  {"Jeep", "Cherokee"}, {"Jeep", "CJ"}, {"Jeep", "CJ5"}, {"Jeep", "CJ7"}, {"Jeep", "Comanche"},
  {"Jeep", "Grand Cherokee"}, {"Jeep", "Grand Wagoneer"}, {"Jeep", "Wagoneer"}, {"Jeep", "Wrangler"},
  {"Kia", "Sephia"}, {"Kia", "Sportage"},
  {"Land-Rover", "Defender"}, {"Land-Rover", "Discovery"}, {"Land-Rover", "Range Rover"},
  {"Lexus", "ES 250"}, {"Lexus", "ES 300"}, {"Lexus", "GS 300"}, {"Lexus", "GS 400"}, {"Lexus", "LS 400"},
  {"Lexus", "LX 450"}, {"Lexus", "LX 470"}, {"Lexus", "RX 300"}, {"Lexus", "SC 300"}, {"Lexus", "SC 400"},
  {"Lincoln", "Continental"}, {"Lincoln", "Mark V"}, {"Lincoln", "Mark VI"}, {"Lincoln", "Mark VII"},
  {"Lincoln", "Mark VIII"}, {"Lincoln", "Navigator"}, {"Lincoln", "Town Car"}, {"Lincoln", "Versailles"},
  {"Mazda", "323"}, {"Mazda", "626"}, {"Mazda", "929"}, {"Mazda", "B1800"}, {"Mazda", "B2000"},
  {"Mazda", "B2200"}, {"Mazda", "B2300"}, {"Mazda", "B2500"}, {"Mazda", "B2600"}, {"Mazda", "B3000"},
  {"Mazda", "B4000"}, {"Mazda", "Cosmo"}, {"Mazda", "GLC"}, {"Mazda", "Miata"}, {"Mazda", "Millenia"},
  {"Mazda", "MPV"}, {"Mazda", "MX-3"}, {"Mazda", "MX-6"}, {"Mazda", "Navajo"}, {"Mazda", "Protege"},
  {"Mazda", "RX-7"}, {"Mazda", "RX4"},
  {"Mercedes", "M-Class"},
  {"Mercedes-Benz", "190D"}, {"Mercedes-Benz", "190E"}, {"Mercedes-Benz", "190E-16"},
  {"Mercedes-Benz", "230"}, {"Mercedes-Benz", "240D"}, {"Mercedes-Benz", "260E"}, {"Mercedes-Benz", "280CE"},
  {"Mercedes-Benz", "280E"}, {"Mercedes-Benz", "280SE"}, {"Mercedes-Benz", "300CD"},
  {"Mercedes-Benz", "300CD-T"}, {"Mercedes-Benz", "300CE"}, {"Mercedes-Benz", "300D"},
  {"Mercedes-Benz", "300D-T"}, {"Mercedes-Benz", "300E"}, {"Mercedes-Benz", "300SD"},
  {"Mercedes-Benz", "300SDL"}, {"Mercedes-Benz", "300SE"}, {"Mercedes-Benz", "300SEL"},
  {"Mercedes-Benz", "300SL"}, {"Mercedes-Benz", "300TD"}, {"Mercedes-Benz", "300TD-T"},
  {"Mercedes-Benz", "300TE"}, {"Mercedes-Benz", "350"}, {"Mercedes-Benz", "380"}, {"Mercedes-Benz", "400E"},
  {"Mercedes-Benz", "400SE"}, {"Mercedes-Benz", "400SEL"}, {"Mercedes-Benz", "420SEL"},
  {"Mercedes-Benz", "450"}, {"Mercedes-Benz", "500"}, {"Mercedes-Benz", "560"}, {"Mercedes-Benz", "6.9"},
  {"Mercedes-Benz", "600SEC"}, {"Mercedes-Benz", "600SEL"}, {"Mercedes-Benz", "600SL"},
  {"Mercedes-Benz", "C-Class"}, {"Mercedes-Benz", "CL-Class"}, {"Mercedes-Benz", "CLK-Class"},
  {"Mercedes-Benz", "E Class"}, {"Mercedes-Benz", "S-Class"}, {"Mercedes-Benz", "SL-Class"},
  {"Mercedes-Benz", "SLK"},
  {"Mercury", "Bobcat"}, {"Mercury", "Capri"}, {"Mercury", "Cougar"}, {"Mercury", "Grand Marquis"},
  {"Mercury", "LN7"}, {"Mercury", "Lynx"}, {"Mercury", "Marquis"}, {"Mercury", "Monarch"},
  {"Mercury", "Mountaineer"}, {"Mercury", "Mystique"}, {"Mercury", "Sable"}, {"Mercury", "Topaz"},
  {"Mercury", "Tracer"}, {"Mercury", "Villager"}, {"Mercury", "Zephyr"},
  {"Merkur", "Scorpio"}, {"Merkur", "XR4Ti"},
  {"MG", "MGB"}, {"MG", "Midget"},
  {"Mitsubishi", "3000GT"}, {"Mitsubishi", "Cordia"}, {"Mitsubishi", "Diamante"}, {"Mitsubishi", "Eclipse"},
  {"Mitsubishi", "Expo"}, {"Mitsubishi", "Galant"}, {"Mitsubishi", "Mirage"},
  {"Mitsubishi", "Montero Sport"}, {"Mitsubishi", "Montero"}, {"Mitsubishi", "Precis"},
  {"Mitsubishi", "Sigma"}, {"Mitsubishi", "Starion"}, {"Mitsubishi", "Tredia"},
  {"Nissan", "200SX"}, {"Nissan", "210"}, {"Nissan", "240SX"}, {"Nissan", "280Z"}, {"Nissan", "280ZX"},
  {"Nissan", "300ZX"}, {"Nissan", "310"}, {"Nissan", "510"}, {"Nissan", "810"}, {"Nissan", "Altima"},
  {"Nissan", "Axxess"}, {"Nissan", "Datsun"}, {"Nissan", "F10"}, {"Nissan", "Frontier"},
  {"Nissan", "Maxima"}, {"Nissan", "NX"}, {"Nissan", "Pathfinder"}, {"Nissan", "Pulsar NX"},
  {"Nissan", "Pulsar"}, {"Nissan", "Quest"}, {"Nissan", "Sentra"}, {"Nissan", "Stanza"},
  {"Oldsmobile", "88"}, {"Oldsmobile", "98"}, {"Oldsmobile", "Achieva"}, {"Oldsmobile", "Aurora"},
  {"Oldsmobile", "Bravada"}, {"Oldsmobile", "Calais"}, {"Oldsmobile", "Ciera"},
  {"Oldsmobile", "Custom Cruiser"}, {"Oldsmobile", "Cutlass Cruiser"}, {"Oldsmobile", "Cutlass Supreme"},
  {"Oldsmobile", "Cutlass"}, {"Oldsmobile", "Delta 88"}, {"Oldsmobile", "Firenza"},
  {"Oldsmobile", "Intrigue"}, {"Oldsmobile", "LSS"}, {"Oldsmobile", "Omega"}, {"Oldsmobile", "Regency"},
  {"Oldsmobile", "Silhouette"}, {"Oldsmobile", "Starfire"}, {"Oldsmobile", "Toronado"},
  {"Peugeot", "405"}, {"Peugeot", "504"}, {"Peugeot", "505"}, {"Peugeot", "604"}, {"Peugeot", "Liberte"},
  {"Pininfarina", "Pininfarina"},
  {"Plymouth", "Acclaim"}, {"Plymouth", "Arrow"}, {"Plymouth", "Breeze"}, {"Plymouth", "Caravelle"},
  {"Plymouth", "Champ"}, {"Plymouth", "Colt Vista"}, {"Plymouth", "Colt"}, {"Plymouth", "Fury"},
  {"Plymouth", "Gran Fury"}, {"Plymouth", "Grand Voyager"}, {"Plymouth", "Horizon"}, {"Plymouth", "Laser"},
  {"Plymouth", "Reliant America"}, {"Plymouth", "Reliant"}, {"Plymouth", "Sapporo"},
  {"Plymouth", "Sundance"}, {"Plymouth", "TC3"}, {"Plymouth", "Trailduster"}, {"Plymouth", "Turismo"},
  {"Plymouth", "Volare"}, {"Plymouth", "Voyager"},
  {"Pontiac", "1000"}, {"Pontiac", "2000"}, {"Pontiac", "6000"}, {"Pontiac", "Bonneville"},
  {"Pontiac", "Catalina"}, {"Pontiac", "Fiero"}, {"Pontiac", "Firebird"}, {"Pontiac", "Grand Am"},
  {"Pontiac", "Grand Prix"}, {"Pontiac", "J2000"}, {"Pontiac", "LeMans"}, {"Pontiac", "Parisienne"},
  {"Pontiac", "Phoenix"}, {"Pontiac", "Safari"}, {"Pontiac", "Sunbird"}, {"Pontiac", "Sunfire"},
  {"Pontiac", "T1000"},
  {"Pontiac Van", "Trans Sport"},
  {"Porsche", "356"}, {"Porsche", "911"}, {"Porsche", "912"}, {"Porsche", "914"}, {"Porsche", "924"},
  {"Porsche", "928"}, {"Porsche", "930"}, {"Porsche", "944"}, {"Porsche", "959"}, {"Porsche", "968"},
  {"Porsche", "999"}, {"Porsche", "Boxster"},
  {"Renault", "18i"}, {"Renault", "Fuego"}, {"Renault", "LeCar"}, {"Renault", "R17"},
  {"Renault", "Sportwagon"},
  {"Saab", "9-3"}, {"Saab", "9-5"}, {"Saab", "900"}, {"Saab", "9000"}, {"Saab", "99"},
  {"Saturn", "SC"}, {"Saturn", "SL"}, {"Saturn", "SW1"}, {"Saturn", "SW2"},
  {"Sterling", "825"}, {"Sterling", "827"},
  {"Subaru", "Brat"}, {"Subaru", "DL"}, {"Subaru", "FE"}, {"Subaru", "Forester"}, {"Subaru", "GF"},
  {"Subaru", "GL"}, {"Subaru", "GL-10"}, {"Subaru", "GLF"}, {"Subaru", "Impreza"}, {"Subaru", "Justy"},
  {"Subaru", "Legacy"}, {"Subaru", "Loyale"}, {"Subaru", "RX"}, {"Subaru", "STD"}, {"Subaru", "SVX"},
  {"Subaru", "XT"},
  {"Suzuki", "Esteem"}, {"Suzuki", "Samurai"}, {"Suzuki", "Sidekick"}, {"Suzuki", "Swift"},
  {"Suzuki", "X-90"},
  {"Toyota", "4Runner"}, {"Toyota", "Avalon"}, {"Toyota", "Camry"}, {"Toyota", "Celica Supra"},
  {"Toyota", "Celica"}, {"Toyota", "Corolla"}, {"Toyota", "Corona"}, {"Toyota", "Cressida"},
  {"Toyota", "Land Cruiser"}, {"Toyota", "MR2"}, {"Toyota", "Paseo"}, {"Toyota", "Previa"},
  {"Toyota", "RAV4"}, {"Toyota", "Sienna"}, {"Toyota", "Starlet"}, {"Toyota", "Supra"}, {"Toyota", "T100"},
  {"Toyota", "Tacoma"}, {"Toyota", "Tercel"},
  {"Triumph", "Spitfire"}, {"Triumph", "TR7"}, {"Triumph", "TR8"},
  {"Volvo", "240"}, {"Volvo", "242"}, {"Volvo", "244"}, {"Volvo", "245"}, {"Volvo", "264GL"},
  {"Volvo", "265GL"}, {"Volvo", "740"}, {"Volvo", "760"}, {"Volvo", "780"}, {"Volvo", "850"},
  {"Volvo", "940"}, {"Volvo", "960"}, {"Volvo", "Bertone"}, {"Volvo", "C70"}, {"Volvo", "Coupe"},
  {"Volvo", "DL"}, {"Volvo", "GL"}, {"Volvo", "GLE"}, {"Volvo", "GLT"}, {"Volvo", "GT"}, {"Volvo", "S70"},
  {"Volvo", "S90"}, {"Volvo", "Turbo"}, {"Volvo", "V70"}, {"Volvo", "V90"},
  {"VW", "Beetle"}, {"VW", "Cabrio"}, {"VW", "Cabriolet"}, {"VW", "Corrado"}, {"VW", "Dasher"},
  {"VW", "Fox"}, {"VW", "Golf"}, {"VW", "GTI"}, {"VW", "Jetta III"}, {"VW", "Jetta"}, {"VW", "Passat"},
  {"VW", "Quantum"}, {"VW", "Rabbit"}, {"VW", "Scirocco"},
  {"VW Van", "Eurovan"}, {"VW Van", "Rabbit"}, {"VW Van", "Transporter"}, {"VW Van", "Vanagon"},
  {"Yugo", "Cabrio"}, {"Yugo", "GV"}, {"Yugo", "GVL"}, {"Yugo", "GVS"}, {"Yugo", "GVX"},
}};
// clang-format on

namespace {

// A string_view carries its length and promises no closing zero, so the size is passed along.
// Latin-1 turns each byte into one character, which fits the plain ASCII names of the table; an
// accented name saved as UTF-8 would come out as two characters.
QString RowText(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// Relies on the rows of a make standing together: a make is appended when it differs from the row
// before, not when it is new to the list, so a make split into two runs would be listed twice.
// Whole strings are compared: "Chevrolet", "Chevrolet/Geo" and "Chevrolet/GMC" are three entries.
void FillMakeList(QStringList& list) {
  // Null stands for "no row read yet", so the first row appends its make without a comparison.
  // Later it points into the table, which outlives the loop.
  const std::string_view* previous = nullptr;
  // The compiler refuses more rows than MakeModelCount but accepts fewer and fills up with empty
  // ones, which would add an empty make at the end of this list. The count must change together
  // with the table.
  for (const TMakeModel& row : MakeModelTable) {
    // Acura's first row finds null and appends "Acura"; its next seven rows find the same make and
    // append nothing; the first "Alfa Romeo" row differs and appends the second entry.
    if (previous == nullptr || *previous != row.Make) list.append(RowText(row.Make));
    previous = &row.Make;
  }
}

// Walks the whole table and does not stop after the make's last row. "Acura" gives eight models
// from "CL" to "Vigor", "acura" gives none, and "Chevrolet" leaves out "Spectrum" and "Tracker",
// which stand under "Chevrolet/Geo".
void FillModelList(QStringList& list, const QString& make) {
  // Emptied before `make` is first read, so `make` must not refer to an item of this same list:
  // the item would be gone when the loop compares with it.
  list.clear();
  for (const TMakeModel& row : MakeModelTable)
    if (RowText(row.Make) == make) list.append(RowText(row.Model));
}

// Takes the first match, not the closest, so the order of the items matters. With Chevrolet's
// models "cap" finds "Caprice Classic" at index 5, and so does the full "Caprice", because the
// plain "Caprice" comes after it at 6. The text is not trimmed, so a leading space counts.
int FindListPrefix(const QStringList& items, const QString& text) {
  // Every string begins with the empty one, so without this test an emptied input would match item
  // 0.
  if (text.isEmpty()) return -1;
  for (qsizetype i = 0; i < items.size(); ++i)
    if (items[i].startsWith(text, Qt::CaseInsensitive)) return static_cast<int>(i);
  return -1;
}

// Copies the box's texts into a list so that the matching rule lives in FindListPrefix alone. Each
// row gives one entry, blank rows included, which keeps list indexes and row numbers the same; an
// empty box ends in -1.
int SelectListPrefix(QListWidget* box, const QString& text) {
  QStringList items;
  items.reserve(box->count());
  for (int i = 0; i < box->count(); ++i) items.append(box->item(i)->text());
  const int found = FindListPrefix(items, text);
  // Runs for a miss as well: row -1 takes the current item away. When the current row changes, the
  // box emits its signals inside this call, before the caller has the returned index.
  box->setCurrentRow(found);
  // The current item and the selected items are separate things in Qt's item views, so the
  // selection is cleared too and no earlier choice stays highlighted after a miss.
  if (found < 0) box->clearSelection();
  return found;
}

// Scores each row by the number of leading characters its model shares with the text and keeps the
// best. Neither side has to match in full: "Zebra" scores 1 with BMW's "Z3", then 2 with Mercury's
// "Zephyr", which wins. The make plays no part in the score, so the text should start with the
// model; a make typed in front would be compared with model names.
bool FindMakeByModel(std::string_view text, std::string& make, std::string& model) {
  // Starting at 0, with the strict comparison below, means that a row sharing nothing cannot
  // become the best. An empty text therefore leaves `best` null and ends in false.
  int bestLength = 0;
  const TMakeModel* best = nullptr;
  for (const TMakeModel& row : MakeModelTable) {
    const int n = CommonPrefixLength(text, row.Model, true);
    // With equal scores the earlier row stays. "Spirit" scores 6 with AMC and 6 again with Dodge,
    // so the answer is AMC; "Jetta" scores 5 with "Jetta III" before the plain "Jetta" is reached,
    // and gives "Jetta III". Using >= would turn both answers round.
    if (n > bestLength) {
      bestLength = n;
      // `row` is a reference to the table's own element, so the pointer stays good after the loop;
      // with a copy per row it would dangle.
      best = &row;
    }
  }
  if (best == nullptr) return false;
  // Both values come from one row, so they form a pair of the catalog. They are written after the
  // last use of `text`, which may therefore be a view of the caller's own make or model string.
  make = best->Make;
  model = best->Model;
  return true;
}

bool FindMakeByModel(const QString& text, QString& make, QString& model) {
  // The answer goes into separate strings first and reaches the caller's only after a hit, so a
  // miss leaves them untouched in this overload too.
  std::string foundMake, foundModel;
  if (!FindMakeByModel(ToAnsi(text), foundMake, foundModel)) return false;
  make = FromAnsi(foundMake);
  model = FromAnsi(foundModel);
  return true;
}
