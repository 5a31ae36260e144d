#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry and the metainfo speak German and French beside English, and still
# validate: Name, GenericName, Comment and Keywords in each language; the summary and every
# paragraph and list item of the description.
#     check-desktop-translations.sh DESKTOP-FILE METAINFO-FILE
set -uo pipefail
desktop=$1
metainfo=$2
status=0
fail() { echo "check-desktop-translations: $*"; status=1; }

for key in Name GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$desktop")
    [ -n "$english" ] || fail "the desktop entry has no $key"
    for lang in de fr; do
        value=$(sed -n "s/^$key\[$lang\]=//p" "$desktop")
        [ -n "$value" ] || fail "the desktop entry has no $key[$lang]"
        # The program's name is the same everywhere; the other keys are in the language.
        if [ "$key" != Name ] && [ "$value" = "$english" ]; then
            fail "$key[$lang] is the English text"
        fi
    done
done

summaries() { grep -c "<summary xml:lang=\"$1\">" "$metainfo"; }
description=$(sed -n '/<description>/,/<\/description>/p' "$metainfo")
english_parts=$(grep -c -E '<(p|li)>' <<<"$description")
[ "$english_parts" -gt 0 ] || fail "the metainfo's description has no paragraphs"
for lang in de fr; do
    [ "$(summaries $lang)" = 1 ] || fail "the metainfo has no summary in $lang"
    parts=$(grep -c -E "<(p|li) xml:lang=\"$lang\">" <<<"$description")
    [ "$parts" = "$english_parts" ] \
        || fail "the description has $english_parts paragraphs and items, $parts of them in $lang"
done
# Each translated paragraph or item follows the English one it translates, so that a reader of
# the file sees the three together and none is left behind when the English changes.
python3 - "$metainfo" <<'PY' || status=1
import sys, xml.etree.ElementTree as ET
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
description = ET.parse(sys.argv[1]).getroot().find("description")
def check(elements):
    ok = True
    for i, e in enumerate(elements):
        if e.tag in ("p", "li") and e.get(LANG) is None:
            following = [x.get(LANG) for x in elements[i + 1:i + 3]]
            if following != ["de", "fr"] or any(x.tag != e.tag for x in elements[i + 1:i + 3]):
                print(f"check-desktop-translations: '{(e.text or '').strip()[:40]}...' is not "
                      "followed by its German and French")
                ok = False
    return ok
ok = check(list(description.findall("./*")))
for ul in description.findall("ul"):
    ok = check(list(ul)) and ok
sys.exit(0 if ok else 1)
PY

out=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$metainfo" >/dev/null 2>&1 \
    || fail "appstreamcli validate: $(appstreamcli validate --no-net "$metainfo" 2>&1)"
[ $status = 0 ] && echo "check-desktop-translations: the desktop entry and the metainfo are in English, German and French"
exit $status
