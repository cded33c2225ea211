<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>ResultsPage</name>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n hand</numerusform>
                <numerusform>%n hands</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n options</source>
            <translation>
                <numerusform>%n option</numerusform>
                <numerusform>%n options</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>RangeEditor</name>
        <message numerus="yes">
            <source>%n hands</source>
            <translation>
                <numerusform>%n hand</numerusform>
                <numerusform>%n hands</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SolvePage</name>
        <message numerus="yes">
            <source>%n threads</source>
            <translation>
                <numerusform>%n thread</numerusform>
                <numerusform>%n threads</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Max, %n threads</source>
            <translation>
                <numerusform>Max, %n thread</numerusform>
                <numerusform>Max, %n threads</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProjectPage</name>
        <message numerus="yes">
            <source>This will also delete %n ranges. This cannot be undone.</source>
            <translation>
                <numerusform>This will also delete %n range. This cannot be undone.</numerusform>
                <numerusform>This will also delete %n ranges. This cannot be undone.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>AppController</name>
        <message numerus="yes">
            <source>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</source>
            <translation>
                <numerusform>The project's result tree is damaged: it describes %n node but lists actions for %1.</numerusform>
                <numerusform>The project's result tree is damaged: it describes %n nodes but lists actions for %1.</numerusform>
            </translation>
        </message>
    </context>
</TS>
