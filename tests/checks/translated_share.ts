<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Morvath developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- Three current texts, two of them finished (66%, not 67): a count is one text however
     many forms it has, a text about a &lt;translation&gt; is one text, and texts the game no
     longer has do not count. -->
<TS version="2.1" language="xx">
<context>
    <name>Town</name>
    <message>
        <source>A &lt;translation&gt; tag</source>
        <translation>Xx &lt;translation&gt; xx</translation>
    </message>
    <message numerus="yes">
        <source>You found %n.</source>
        <translation>
            <numerusform>Xx %n.</numerusform>
            <numerusform>Xxx %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the game</source>
        <translation type="vanished">Xx</translation>
    </message>
    <message>
        <source>Gone long ago</source>
        <translation type="obsolete">Xx</translation>
    </message>
</context>
</TS>
