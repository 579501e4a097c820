<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Document</name>
    <message>
        <source>%s is being used by %s.</source>
        <translation>%d wird von %s benutzt.</translation>
    </message>
    <message>
        <source>Cannot load a file that is not a %s file!</source>
        <translation>Eine Datei, die keine %s-Datei ist, kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 of %2 pages</source>
        <translation>%2 Seiten, davon %1</translation>
    </message>
    <message>
        <source>&amp;% from Loan Amount</source>
        <translation>&amp;% vom Darlehensbetrag</translation>
    </message>
</context>
</TS>
