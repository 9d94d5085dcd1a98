#!/usr/bin/env bash
# Fails when a translation is not complete: lupdate reads the sources into a
# copy of each .ts file, and any text that comes in new (unfinished), any
# entry whose text left the sources (vanished or obsolete), and any
# translation that drops a place (%1) or an accelerator (&) the English text
# has, or doubles an accelerator, is named.
set -euo pipefail
lupdate=$1 aliases=$2 root=$3
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
status=0
for ts in "$root"/translations/velmora_*.ts; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  (cd "$root" && "$lupdate" -silent -locations none -tr-function-alias "$aliases" src -ts "$copy")
  python3 - "$copy" "$(basename "$ts")" <<'PY' || status=1
import re, sys, xml.etree.ElementTree as ET
path, name = sys.argv[1], sys.argv[2]
faults = []
def places(text): return sorted(set(re.findall(r'%\d+', text or '')))
def accels(text): return len(re.findall(r'&(?!&)', (text or '').replace('&&', '')))
for context in ET.parse(path).getroot().iter('context'):
    ctx = context.find('name').text
    for m in context.iter('message'):
        src = m.find('source').text or ''
        tr = m.find('translation')
        kind = tr.get('type')
        if kind in ('unfinished', 'vanished', 'obsolete') or not (tr.text or '').strip():
            faults.append('%s %s: %r' % (kind or 'empty', ctx, src)); continue
        if places(src) != places(tr.text):
            faults.append('places differ %s: %r -> %r' % (ctx, src, tr.text))
        if accels(src) != accels(tr.text) and not src.startswith('<html'):
            faults.append('accelerator %s: %r -> %r' % (ctx, src, tr.text))
for f in faults: print('%s: %s' % (name, f))
sys.exit(1 if faults else 0)
PY
done
exit $status
