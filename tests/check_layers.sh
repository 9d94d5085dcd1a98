#!/usr/bin/env bash
# Fails when a source file includes a header of a layer it may not use. The
# layers, lowest first: core <- document <- platform <- widgets <- help <-
# entry, output, welcome <- app; entry, output and welcome do not use one
# another. The build refuses such an include as well (src/CMakeLists.txt);
# this says which file and line, and also catches an include through "..".
# It also fails on a connect whose slot is code of ours (a member function
# of one of our classes, or a lambda) not wrapped in Command(): an exception
# must never leave a slot.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

status=0
for folder in */; do
  case ${folder%/} in
    core | document | platform | widgets | help | entry | output | welcome | app) ;;
    *) echo "src/$folder: a folder that is no layer; name it here and in src/CMakeLists.txt"; status=1 ;;
  esac
done

grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' . | awk '
  BEGIN {
    allowed["core"] = "core"
    allowed["document"] = "core document"
    allowed["platform"] = "core document platform"
    allowed["widgets"] = "core document platform widgets"
    allowed["help"] = "core document platform widgets help"
    allowed["entry"] = "core document platform widgets help entry"
    allowed["output"] = "core document platform widgets help output"
    allowed["welcome"] = "core document platform widgets help welcome"
    allowed["app"] = "core document platform widgets help entry output welcome app"
    bad = 0
  }
  {
    split($0, at, ":")
    file = substr(at[1], 3)
    layer = file; sub(/\/.*/, "", layer)
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
    if (target !~ /\//) next  # a header beside the file itself
    used = target; sub(/\/.*/, "", used)
    if (target !~ /(^|\/)\.\.\// && index(" " allowed[layer] " ", " " used " ")) next
    printf "src/%s:%s: %s may not include \"%s\"\n", file, at[2], layer, target
    bad = 1
  }
  END { exit bad }' || status=1

# The plainest case in the plainest words: nothing outside app/ sees the
# main window.
if (cd .. && grep -rn '#include "app/' src --include='*.cpp' --include='*.h' | grep -v '^src/app/'); then status=1; fi

# Every connect whose slot is ours goes through Command(). The slot is the
# last argument (a connection type after it aside); Qt's own slots
# (&QDialog::accept, &QAction::setChecked) throw nothing and are connected
# directly. Our classes are named T + a capital letter.
find . \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 perl -0777 -ne '
  my $text = $_;
  while ($text =~ /(?<![\w:~])(?:QObject::)?connect\s*(\((?:[^()]++|(?1))*\))/g) {
    my ($call, $at) = ($1, $-[0]);
    my $line = 1 + (substr($text, 0, $at) =~ tr/\n//);
    my $inner = substr($call, 1, -1);
    my @args;
    my ($depth, $arg) = (0, "");
    for my $c (split //, $inner) {
      $depth++ if $c =~ /[([{]/;
      $depth-- if $c =~ /[)\]}]/;
      if ($c eq "," && $depth == 0) { push @args, $arg; $arg = ""; next; }
      $arg .= $c;
    }
    push @args, $arg;
    s/^\s+|\s+$//g for @args;
    pop @args if @args > 3 && $args[-1] =~ /^Qt::\w+$/;
    my $slot = $args[-1];
    next if $slot =~ /^Command\s*\(/;
    next unless $slot =~ /^&T[A-Z]\w*::\w+$/ || $slot =~ /^\[/;
    (my $file = $ARGV) =~ s{^\./}{};
    (my $shown = $slot) =~ s/\s*\n.*//s;
    print "src/$file:$line: connect to $shown not through Command()\n";
    $bad = 1;
  }
  END { exit($bad ? 1 : 0) }' || status=1

[ $status -eq 0 ] && echo "layers ok"
exit $status
