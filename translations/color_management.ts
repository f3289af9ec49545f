<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>COMDrawingResources</name>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotary shaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hydraulic pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pneumatic pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical 3 phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrochemical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
