<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About this really bad game...</source>
        <translation>Über dieses wirklich schlechte Spiel...</translation>
    </message>
    <message>
        <source>Morvath Version .01</source>
        <translation>Morvath Version .01</translation>
    </message>
    <message>
        <source>This game was the bad idea of: the Morvath developers</source>
        <translation>Die schlechte Idee hatten: die Morvath-Entwickler</translation>
    </message>
    <message>
        <source>This game was also made by that same person.</source>
        <translation>Gebaut hat es dieselbe Person auch noch.</translation>
    </message>
    <message>
        <source>If you have any suggestions, comments, or would just like to flame me for making this game direct it to: the project&apos;s issue tracker</source>
        <translation>Wer Vorschläge oder Kommentare hat oder mich für dieses Spiel einfach beschimpfen will, wende sich an: den Issue-Tracker des Projekts</translation>
    </message>
    <message>
        <source>Oh, and thank you for actually reading this and for playing the game.</source>
        <translation>Ach ja, und danke, dass du das wirklich liest und das Spiel spielst.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Gemacht mit C++ und Qt</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CombatForm</name>
    <message>
        <source>Encounter</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Angriff</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fliehen</translation>
    </message>
    <message>
        <source>Creatrue: %1</source>
        <extracomment>The monster&apos;s name follows. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Kreatur: %1</translation>
    </message>
    <message>
        <source>You miss.</source>
        <translation>Du verfehlst.</translation>
    </message>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is the monster as the one killed, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>Du hast %1 getötet.</translation>
    </message>
    <message>
        <source>You hit.</source>
        <translation>Du triffst.</translation>
    </message>
    <message>
        <source>You have escaped.</source>
        <translation>Du bist entkommen.</translation>
    </message>
    <message>
        <source>You fail to run.</source>
        <translation>Die Flucht misslingt.</translation>
    </message>
    <message>
        <source>You are missed.</source>
        <translation>Du wirst verfehlt.</translation>
    </message>
    <message>
        <source>You have been killed by the %1.</source>
        <extracomment>%1 is the monster as the killer, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>%1 hat dich getötet.</translation>
    </message>
    <message>
        <source>You are hit.</source>
        <translation>Du wirst getroffen.</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Crypt</source>
        <translation>Gruft</translation>
    </message>
    <message>
        <source>Fight &amp;Lich</source>
        <translation>&amp;Lich stellen</translation>
    </message>
    <message>
        <source>&amp;Open Coffin</source>
        <translation>Sarg ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>You found %1.</source>
        <translation>Du hast %1 gefunden.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Du hast nichts Interessantes gefunden.</translation>
    </message>
    <message>
        <source>The coffin was trapped and you lost %1 health.</source>
        <translation>Der Sarg war eine Falle, du verlierst %1 Leben.</translation>
    </message>
    <message>
        <source>Inside the coffin was a skeleton<byte value="xd"/>who rises and attacks you.</source>
        <extracomment>The box shows two lines, broken at <byte value="xd"/>.</extracomment>
        <translation>Im Sarg lag ein Skelett,<byte value="xd"/>das sich erhebt und dich angreift.</translation>
    </message>
    <message>
        <source>The coffin was empty.</source>
        <translation>Der Sarg war leer.</translation>
    </message>
    <message>
        <source>The Lich is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Der Lich ist schon tot.</translation>
    </message>
</context>
<context>
    <name>Death</name>
    <message>
        <source>You have died.</source>
        <translation>Du bist gestorben.</translation>
    </message>
</context>
<context>
    <name>EndForm</name>
    <message>
        <source>The End</source>
        <translation>Das Ende</translation>
    </message>
    <message>
        <source>After defeating the three creatures and returning to the town.  The people finally open the gates and let you continue your journey back home.</source>
        <translation>Die drei Kreaturen sind besiegt, du kehrst in die Stadt zurück. Endlich öffnen die Leute die Tore und lassen dich heimwärts ziehen.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>You have died and your quest is a failure.</source>
        <translation>Du bist tot, deine Aufgabe ist gescheitert.</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Inn</name>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Du hast %1 getötet.</translation>
    </message>
    <message>
        <source>You must kill the %1.</source>
        <translation>Du musst %1 töten.</translation>
    </message>
    <message>
        <source>Inn</source>
        <translation>Gasthaus</translation>
    </message>
    <message>
        <source>Rest?</source>
        <translation>Rasten?</translation>
    </message>
    <message>
        <source>10 Gp/night</source>
        <extracomment>Gold pieces a night.</extracomment>
        <translation>10 GM/Nacht</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>Stand der Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>&amp;Heimkehren</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>The quest&apos;s creatures, with the article the quest lines need.</extracomment>
        <translation>den Drachen</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>den Lich</translation>
    </message>
    <message>
        <source>Toad</source>
        <translation>die Kröte</translation>
    </message>
    <message>
        <source>A rest costs %1.</source>
        <translation>Eine Rast kostet %1.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Du hast nicht genug Gold!</translation>
    </message>
    <message>
        <source>You rest for the night. Health: %1. Gold: %2.</source>
        <translation>Du rastest für die Nacht. Leben: %1. Gold: %2.</translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>Orc</source>
        <comment>alone</comment>
        <translation>Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the one killed, with its article</comment>
        <translation>den Ork</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the killer, with its article</comment>
        <translation>Der Ork</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>alone</comment>
        <translation>Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the one killed, with its article</comment>
        <translation>den Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the killer, with its article</comment>
        <translation>Der Troll</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>alone</comment>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the one killed, with its article</comment>
        <translation>den Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the killer, with its article</comment>
        <translation>Der Zombie</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>alone</comment>
        <translation>Riesenkröte</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the one killed, with its article</comment>
        <translation>die Riesenkröte</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the killer, with its article</comment>
        <translation>Die Riesenkröte</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>alone</comment>
        <translation>Lich</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the one killed, with its article</comment>
        <translation>den Lich</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the killer, with its article</comment>
        <translation>Der Lich</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>alone</comment>
        <translation>Roter Drache</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the one killed, with its article</comment>
        <translation>den Roten Drachen</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the killer, with its article</comment>
        <translation>Der Rote Drache</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>alone</comment>
        <translation>Irrer Zwerg</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the one killed, with its article</comment>
        <translation>den irren Zwerg</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the killer, with its article</comment>
        <translation>Der irre Zwerg</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>alone</comment>
        <translation>Fledermaus</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the one killed, with its article</comment>
        <translation>die Fledermaus</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the killer, with its article</comment>
        <translation>Die Fledermaus</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>alone</comment>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the one killed, with its article</comment>
        <translation>das Skelett</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the killer, with its article</comment>
        <translation>Das Skelett</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>alone</comment>
        <translation>Goblin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the one killed, with its article</comment>
        <translation>den Goblin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the killer, with its article</comment>
        <translation>Der Goblin</translation>
    </message>
</context>
<context>
    <name>Mountain</name>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>&amp;Mine Cave</source>
        <translation>&amp;Mine betreten</translation>
    </message>
    <message>
        <source>Fight &amp;Dragon</source>
        <translation>&amp;Drachen stellen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>You find nothing of interest.</source>
        <translation>Du findest nichts Interessantes.</translation>
    </message>
    <message>
        <source>You found 1,000 Gold!</source>
        <translation>Du hast 1000 Gold gefunden!</translation>
    </message>
    <message>
        <source>You die in a cavein.</source>
        <extracomment>&quot;cavein&quot; is how the English game spells a cave-in; do not copy it.</extracomment>
        <translation>Du stirbst bei einem Höhleneinsturz.</translation>
    </message>
    <message>
        <source>You find nothing in the mines.</source>
        <translation>Du findest nichts in den Minen.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Du darfst %1 nicht lesen.</translation>
    </message>
    <message>
        <source>You are not allowed to write to %1.</source>
        <translation>Du darfst nicht in %1 schreiben.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk.</source>
        <translation>%1 liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für %1.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder to save in.</source>
        <translation>Weder XDG_DATA_HOME noch HOME nennt einen Ordner zum Speichern.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s own words for what went wrong.</extracomment>
        <translation>%1 kann nicht verwendet werden: %2.</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Stats</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Health: %1 of %2</source>
        <translation>Leben: %1 von %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>AC: %1</source>
        <extracomment>The armor class: the lower, the better.</extracomment>
        <translation>RK: %1</translation>
    </message>
    <message>
        <source>Damage: 1-%1</source>
        <extracomment>The weapon deals 1 to %1 damage.</extracomment>
        <translation>Schaden: 1-%1</translation>
    </message>
    <message>
        <source>a better weapon and better armor</source>
        <translation>eine bessere Waffe und eine bessere Rüstung</translation>
    </message>
    <message>
        <source>a better weapon</source>
        <translation>eine bessere Waffe</translation>
    </message>
    <message>
        <source>better armor</source>
        <translation>eine bessere Rüstung</translation>
    </message>
    <message>
        <source>You bought %1. Gold: %2.</source>
        <extracomment>%1 is what was bought, %2 the gold left.</extracomment>
        <translation>Du hast %1 gekauft. Gold: %2.</translation>
    </message>
    <message>
        <source>Weapon %1. Armor %2. %3. Cost of what is ticked: %4.</source>
        <extracomment>Said aloud: %1 is &quot;Damage: 1-5&quot;, %2 &quot;AC: 9&quot;, %3 &quot;Gold: 100&quot;, %4 a price.</extracomment>
        <translation>Waffe %1. Rüstung %2. %3. Preis des Angekreuzten: %4.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Du hast nicht genug Gold!</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>You are a knight from a far off land.  You are currently traveling back to your kingdom after a long war.  But on your way home you have run across a town which is  being terrorized by a Dragon in the mountains, a Lich in the crypts and a Giant Toad in the swamp.  The people refuse to open the gates to let you go home unless you defeat the creatures for them.</source>
        <translation>Du bist ein Ritter aus einem fernen Land und nach einem langen Krieg auf dem Heimweg in dein Königreich. Doch unterwegs bist du auf eine Stadt gestoßen, die von einem Drachen in den Bergen, einem Lich in den Grüften und einer Riesenkröte im Sumpf heimgesucht wird. Die Leute öffnen dir die Tore für den Heimweg erst, wenn du die Kreaturen für sie besiegt hast.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Swamp</name>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Fight &amp;Toad</source>
        <translation>&amp;Kröte stellen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Drink</source>
        <translation>&amp;Trinken</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Tümpel</translation>
    </message>
    <message>
        <source>Inside the swamp you see a strange pool of water.</source>
        <translation>Im Sumpf siehst du einen seltsamen Tümpel.</translation>
    </message>
    <message>
        <source>The water made you feel sick.</source>
        <translation>Vom Wasser ist dir übel geworden.</translation>
    </message>
    <message>
        <source>The water tasted fine.</source>
        <translation>Das Wasser schmeckte gut.</translation>
    </message>
    <message>
        <source>The water made you feel better.</source>
        <translation>Das Wasser hat dir gutgetan.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Du hast nichts Interessantes gefunden.</translation>
    </message>
    <message>
        <source>The Giant Toad is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Die Riesenkröte ist schon tot.</translation>
    </message>
</context>
<context>
    <name>Temple</name>
    <message>
        <source>Temple</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Exp Needed:</source>
        <translation>Benötigt:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Trainieren</translation>
    </message>
    <message>
        <source>Experience: %1. Experience needed: %2.</source>
        <translation>Erfahrung: %1. Benötigte Erfahrung: %2.</translation>
    </message>
    <message>
        <source>You need more experience!</source>
        <translation>Du brauchst mehr Erfahrung!</translation>
    </message>
    <message>
        <source>You are now level %1.</source>
        <translation>Du bist jetzt auf Stufe %1.</translation>
    </message>
    <message>
        <source>The game was saved.</source>
        <translation>Das Spiel wurde gespeichert.</translation>
    </message>
</context>
<context>
    <name>ThisPublic</name>
    <message>
        <source>There is no saved game.</source>
        <translation>Es gibt kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>The saved game is damaged and was not loaded.</source>
        <translation>Das gespeicherte Spiel ist beschädigt und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Health: %1/%2</source>
        <extracomment>%1 is the most health there can be, %2 the health now.</extracomment>
        <translation>Leben: %1/%2</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <translation>Gold: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>Das gespeicherte Spiel konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your game cannot be saved this time.</source>
        <extracomment>Shown once when the game starts, followed by why: the game goes on, but cannot save.</extracomment>
        <translation>Dein Spiel kann diesmal nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>&amp;Temple</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>&amp;Inn</source>
        <translation>&amp;Gasthaus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Where</name>
    <message>
        <source>Where shall you go?</source>
        <translation>Wohin willst du gehen?</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Sumpf</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Gruft</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
</context>
</TS>
