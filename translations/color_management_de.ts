<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>COMDrawingResources</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Linear shaft</source>
        <translation>Linearwelle</translation>
    </message>
    <message>
        <source>Planar shaft</source>
        <translation>Ebene Welle</translation>
    </message>
    <message>
        <source>Rotary shaft</source>
        <translation>Drehwelle</translation>
    </message>
    <message>
        <source>Hydraulic pipe</source>
        <translation>Hydraulikleitung</translation>
    </message>
    <message>
        <source>Pneumatic pipe</source>
        <translation>Pneumatikleitung</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermisch</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Electrical 3 phases</source>
        <translation>Elektrisch dreiphasig</translation>
    </message>
    <message>
        <source>Electrochemical</source>
        <translation>Elektrochemisch</translation>
    </message>
    <message>
        <source>Magnetical</source>
        <translation>Magnetisch</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>Seil</translation>
    </message>
    <message>
        <source>Not yet defined</source>
        <translation>Noch nicht festgelegt</translation>
    </message>
    <message>
        <source>Geometrical</source>
        <translation>Geometrisch</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Fernverbindung</translation>
    </message>
</context>
</TS>
