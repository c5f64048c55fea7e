<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<context>
    <name></name>
    <message id="1116">
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message id="1117">
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="1118">
        <source>About</source>
        <translation></translation>
    </message>
</context>
</TS>
