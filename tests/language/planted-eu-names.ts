<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Planted</name>
    <message>
        <source>APR</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Reg Z APR</source>
        <translation>TAEG Reg Z</translation>
    </message>
    <message>
        <source>The annual percentage rate of Regulation Z (actuarial method)</source>
        <translation>Le taux annuel effectif global de la Regulation Z</translation>
    </message>
    <message>
        <source>EU APRC</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>The annual percentage rate of charge of the European consumer-credit rules</source>
        <translation>Le taux annuel effectif global (TAEG) des règles européennes</translation>
    </message>
    <message>
        <source>Disclosed A&amp;PR</source>
        <translation>Angegebener &amp;Jahreszins</translation>
    </message>
</context>
</TS>
