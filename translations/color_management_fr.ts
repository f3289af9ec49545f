<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>COMDrawingResources</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Linear shaft</source>
        <translation>Arbre linéaire</translation>
    </message>
    <message>
        <source>Planar shaft</source>
        <translation>Arbre plan</translation>
    </message>
    <message>
        <source>Rotary shaft</source>
        <translation>Arbre rotatif</translation>
    </message>
    <message>
        <source>Hydraulic pipe</source>
        <translation>Conduite hydraulique</translation>
    </message>
    <message>
        <source>Pneumatic pipe</source>
        <translation>Conduite pneumatique</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermique</translation>
    </message>
    <message>
        <source>Electrical</source>
        <translation>Électrique</translation>
    </message>
    <message>
        <source>Electrical 3 phases</source>
        <translation>Électrique triphasé</translation>
    </message>
    <message>
        <source>Electrochemical</source>
        <translation>Électrochimique</translation>
    </message>
    <message>
        <source>Magnetical</source>
        <translation>Magnétique</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>Corde</translation>
    </message>
    <message>
        <source>Not yet defined</source>
        <translation>Pas encore défini</translation>
    </message>
    <message>
        <source>Geometrical</source>
        <translation>Géométrique</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Liaison distante</translation>
    </message>
</context>
</TS>
