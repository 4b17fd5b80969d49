<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <comment>this language&apos;s own name</comment>
        <translation>Русский</translation>
    </message>
</context>
</TS>
