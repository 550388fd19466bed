#!/usr/bin/env python3
# fill_ts.py TS_FILE DICT_JSON : sets the translation of every message whose source (or
# "Context|source") the JSON dictionary holds; keeps everything else. Also
# - keeps line breaks lupdate writes as <byte value="xd"/> (CR) in sources and translations,
#   so that texts holding "\r\n" match and keep their CR;
# - takes keys "Context|source" for a message of one context only (a plain source key sets the
#   message in every context, a context key wins over it).
import json, sys, xml.etree.ElementTree as ET
ts_path, dict_path = sys.argv[1], sys.argv[2]
table = json.load(open(dict_path, encoding='utf-8'))
CR_TAG = '<byte value="xd"/>'
text = open(ts_path, encoding='utf-8').read().replace(CR_TAG, '&#13;')
root = ET.fromstring(text)
done = missing = 0
for ctx in root.iter('context'):
    name = ctx.find('name').text
    for msg in ctx.iter('message'):
        src = msg.find('source').text or ''
        tr = msg.find('translation')
        key = name + '|' + src
        value = table.get(key, table.get(src))
        if value is not None:
            tr.text = value
            tr.attrib.pop('type', None)
            done += 1
        elif tr.get('type') == 'unfinished':
            missing += 1
out = ET.tostring(root, encoding='unicode').replace('\r', CR_TAG)
with open(ts_path, 'w', encoding='utf-8') as f:
    f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + out + '\n')
print(f"{ts_path}: {done} set, {missing} still without translation")
