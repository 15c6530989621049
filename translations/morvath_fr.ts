<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>About this really bad game...</source>
        <translation>À propos de ce jeu vraiment mauvais...</translation>
    </message>
    <message>
        <source>Morvath Version .01</source>
        <translation>Morvath version .01</translation>
    </message>
    <message>
        <source>This game was the bad idea of: the Morvath developers</source>
        <translation>Mauvaise idée signée&#xa0;: les développeurs de Morvath</translation>
    </message>
    <message>
        <source>This game was also made by that same person.</source>
        <translation>Fait aussi par cette même personne.</translation>
    </message>
    <message>
        <source>If you have any suggestions, comments, or would just like to flame me for making this game direct it to: the project&apos;s issue tracker</source>
        <translation>Suggestions, commentaires, ou envie de m&apos;incendier pour avoir fait ce jeu&#xa0;? Écrivez à&#xa0;: l&apos;outil de suivi du projet</translation>
    </message>
    <message>
        <source>Oh, and thank you for actually reading this and for playing the game.</source>
        <translation>Oh, et merci d&apos;avoir vraiment lu ceci et d&apos;avoir joué au jeu.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Fait avec C++ et Qt</translation>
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
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Attaquer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Fuir</translation>
    </message>
    <message>
        <source>Creatrue: %1</source>
        <extracomment>The monster&apos;s name follows. &quot;Creatrue&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Créature&#xa0;: %1</translation>
    </message>
    <message>
        <source>You miss.</source>
        <translation>Vous ratez.</translation>
    </message>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is the monster as the one killed, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>Vous avez tué %1.</translation>
    </message>
    <message>
        <source>You hit.</source>
        <translation>Vous touchez.</translation>
    </message>
    <message>
        <source>You have escaped.</source>
        <translation>Vous vous êtes échappé.</translation>
    </message>
    <message>
        <source>You fail to run.</source>
        <translation>Votre fuite échoue.</translation>
    </message>
    <message>
        <source>You are missed.</source>
        <translation>Le coup vous manque.</translation>
    </message>
    <message>
        <source>You have been killed by the %1.</source>
        <extracomment>%1 is the monster as the killer, with its article (&quot;the Orc&quot;).</extracomment>
        <translation>Vous avez été tué par %1.</translation>
    </message>
    <message>
        <source>You are hit.</source>
        <translation>Vous êtes touché.</translation>
    </message>
</context>
<context>
    <name>Crypt</name>
    <message>
        <source>Crypt</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Fight &amp;Lich</source>
        <translation>Défier la &amp;liche</translation>
    </message>
    <message>
        <source>&amp;Open Coffin</source>
        <translation>&amp;Ouvrir cercueil</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>You found %1.</source>
        <translation>Vous avez trouvé %1.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Vous n&apos;avez rien trouvé d&apos;intéressant.</translation>
    </message>
    <message>
        <source>The coffin was trapped and you lost %1 health.</source>
        <translation>Le cercueil était piégé&#xa0;: vous perdez %1 points de vie.</translation>
    </message>
    <message>
        <source>Inside the coffin was a skeleton<byte value="xd"/>who rises and attacks you.</source>
        <extracomment>The box shows two lines, broken at <byte value="xd"/>.</extracomment>
        <translation>Dans le cercueil gisait un squelette<byte value="xd"/>qui se lève et vous attaque.</translation>
    </message>
    <message>
        <source>The coffin was empty.</source>
        <translation>Le cercueil était vide.</translation>
    </message>
    <message>
        <source>The Lich is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>La liche est déjà morte.</translation>
    </message>
</context>
<context>
    <name>Death</name>
    <message>
        <source>You have died.</source>
        <translation>Vous êtes mort.</translation>
    </message>
</context>
<context>
    <name>EndForm</name>
    <message>
        <source>The End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>After defeating the three creatures and returning to the town.  The people finally open the gates and let you continue your journey back home.</source>
        <translation>Les trois créatures vaincues, vous revenez en ville. Les habitants ouvrent enfin les portes et vous laissent reprendre la route.</translation>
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
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>You have died and your quest is a failure.</source>
        <translation>Vous êtes mort et votre quête a échoué.</translation>
    </message>
    <message>
        <source>Re&amp;store</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Inn</name>
    <message>
        <source>You have killed the %1.</source>
        <extracomment>%1 is &quot;Dragon&quot;, &quot;Lich&quot; or &quot;Toad&quot; as translated here, with its article.</extracomment>
        <translation>Vous avez tué %1.</translation>
    </message>
    <message>
        <source>You must kill the %1.</source>
        <translation>Vous devez tuer %1.</translation>
    </message>
    <message>
        <source>Inn</source>
        <translation>Auberge</translation>
    </message>
    <message>
        <source>Rest?</source>
        <translation>Se reposer&#xa0;?</translation>
    </message>
    <message>
        <source>10 Gp/night</source>
        <extracomment>Gold pieces a night.</extracomment>
        <translation>10 po/nuit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Quest Status</source>
        <translation>État de la quête</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Go &amp;Home</source>
        <translation>&amp;Rentrer</translation>
    </message>
    <message>
        <source>Dragon</source>
        <extracomment>The quest&apos;s creatures, with the article the quest lines need.</extracomment>
        <translation>le dragon</translation>
    </message>
    <message>
        <source>Lich</source>
        <translation>la liche</translation>
    </message>
    <message>
        <source>Toad</source>
        <translation>le crapaud</translation>
    </message>
    <message>
        <source>A rest costs %1.</source>
        <translation>Une nuit coûte %1.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Vous n&apos;avez pas assez d&apos;or&#xa0;!</translation>
    </message>
    <message>
        <source>You rest for the night. Health: %1. Gold: %2.</source>
        <translation>Vous dormez une nuit. Santé&#xa0;: %1. Or&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>Orc</source>
        <comment>alone</comment>
        <translation>Orc</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the one killed, with its article</comment>
        <translation>l&apos;orc</translation>
    </message>
    <message>
        <source>Orc</source>
        <comment>the killer, with its article</comment>
        <translation>l&apos;orc</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>alone</comment>
        <translation>Troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the one killed, with its article</comment>
        <translation>le troll</translation>
    </message>
    <message>
        <source>Troll</source>
        <comment>the killer, with its article</comment>
        <translation>le troll</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>alone</comment>
        <translation>Zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the one killed, with its article</comment>
        <translation>le zombie</translation>
    </message>
    <message>
        <source>Zombie</source>
        <comment>the killer, with its article</comment>
        <translation>le zombie</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>alone</comment>
        <translation>Crapaud géant</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the one killed, with its article</comment>
        <translation>le crapaud géant</translation>
    </message>
    <message>
        <source>Giant Toad</source>
        <comment>the killer, with its article</comment>
        <translation>le crapaud géant</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>alone</comment>
        <translation>Liche</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the one killed, with its article</comment>
        <translation>la liche</translation>
    </message>
    <message>
        <source>Lich</source>
        <comment>the killer, with its article</comment>
        <translation>la liche</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>alone</comment>
        <translation>Dragon rouge</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the one killed, with its article</comment>
        <translation>le dragon rouge</translation>
    </message>
    <message>
        <source>Red Dragon</source>
        <comment>the killer, with its article</comment>
        <translation>le dragon rouge</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>alone</comment>
        <translation>Nain fou</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the one killed, with its article</comment>
        <translation>le nain fou</translation>
    </message>
    <message>
        <source>Mad Dwarf</source>
        <comment>the killer, with its article</comment>
        <translation>le nain fou</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>alone</comment>
        <translation>Chauve-souris</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the one killed, with its article</comment>
        <translation>la chauve-souris</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>the killer, with its article</comment>
        <translation>la chauve-souris</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>alone</comment>
        <translation>Squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the one killed, with its article</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <comment>the killer, with its article</comment>
        <translation>le squelette</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>alone</comment>
        <translation>Gobelin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the one killed, with its article</comment>
        <translation>le gobelin</translation>
    </message>
    <message>
        <source>Goblin</source>
        <comment>the killer, with its article</comment>
        <translation>le gobelin</translation>
    </message>
</context>
<context>
    <name>Mountain</name>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>&amp;Mine Cave</source>
        <translation>&amp;Miner</translation>
    </message>
    <message>
        <source>Fight &amp;Dragon</source>
        <translation>Défier le &amp;dragon</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>You find nothing of interest.</source>
        <translation>Vous ne trouvez rien d&apos;intéressant.</translation>
    </message>
    <message>
        <source>You found 1,000 Gold!</source>
        <translation>Vous avez trouvé 1000 pièces d&apos;or&#xa0;!</translation>
    </message>
    <message>
        <source>You die in a cavein.</source>
        <extracomment>&quot;cavein&quot; is how the English game spells a cave-in; do not copy it.</extracomment>
        <translation>Vous mourez dans un éboulement.</translation>
    </message>
    <message>
        <source>You find nothing in the mines.</source>
        <translation>Vous ne trouvez rien dans les mines.</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>You are not allowed to read %1.</source>
        <translation>Vous n&apos;avez pas le droit de lire %1.</translation>
    </message>
    <message>
        <source>You are not allowed to write to %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk.</source>
        <translation>%1 se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1.</source>
        <translation>Il n&apos;y a plus de place sur le disque pour %1.</translation>
    </message>
    <message>
        <source>Neither XDG_DATA_HOME nor HOME names a folder to save in.</source>
        <translation>Ni XDG_DATA_HOME ni HOME n&apos;indique de dossier où sauvegarder.</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <extracomment>%1 is a file or folder, %2 the system&apos;s own words for what went wrong.</extracomment>
        <translation>%1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>StatsScreen</name>
    <message>
        <source>Stats</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Health: %1 of %2</source>
        <translation>Santé&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Armure</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Arme</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>AC: %1</source>
        <extracomment>The armor class: the lower, the better.</extracomment>
        <translation>CA&#xa0;: %1</translation>
    </message>
    <message>
        <source>Damage: 1-%1</source>
        <extracomment>The weapon deals 1 to %1 damage.</extracomment>
        <translation>Dégâts&#xa0;: 1-%1</translation>
    </message>
    <message>
        <source>a better weapon and better armor</source>
        <translation>une meilleure arme et une meilleure armure</translation>
    </message>
    <message>
        <source>a better weapon</source>
        <translation>une meilleure arme</translation>
    </message>
    <message>
        <source>better armor</source>
        <translation>une meilleure armure</translation>
    </message>
    <message>
        <source>You bought %1. Gold: %2.</source>
        <extracomment>%1 is what was bought, %2 the gold left.</extracomment>
        <translation>Vous avez acheté %1. Or&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Weapon %1. Armor %2. %3. Cost of what is ticked: %4.</source>
        <extracomment>Said aloud: %1 is &quot;Damage: 1-5&quot;, %2 &quot;AC: 9&quot;, %3 &quot;Gold: 100&quot;, %4 a price.</extracomment>
        <translation>Arme %1. Armure %2. %3. Prix de ce qui est coché&#xa0;: %4.</translation>
    </message>
    <message>
        <source>You don&apos;t have enough Gold!</source>
        <translation>Vous n&apos;avez pas assez d&apos;or&#xa0;!</translation>
    </message>
</context>
<context>
    <name>StoryScreen</name>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>You are a knight from a far off land.  You are currently traveling back to your kingdom after a long war.  But on your way home you have run across a town which is  being terrorized by a Dragon in the mountains, a Lich in the crypts and a Giant Toad in the swamp.  The people refuse to open the gates to let you go home unless you defeat the creatures for them.</source>
        <translation>Vous êtes un chevalier venu d&apos;une terre lointaine. Après une longue guerre, vous rentrez dans votre royaume. Mais en chemin, vous êtes tombé sur une ville terrorisée par un dragon dans les montagnes, une liche dans les cryptes et un crapaud géant dans le marais. Les habitants refusent d&apos;ouvrir les portes pour vous laisser passer tant que vous n&apos;aurez pas vaincu ces créatures.</translation>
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
        <translation>Marais</translation>
    </message>
    <message>
        <source>Fight &amp;Toad</source>
        <translation>Défier le &amp;crapaud</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Fouiller</translation>
    </message>
    <message>
        <source>&amp;Drink</source>
        <translation>&amp;Boire</translation>
    </message>
    <message>
        <source>Pool</source>
        <translation>Mare</translation>
    </message>
    <message>
        <source>Inside the swamp you see a strange pool of water.</source>
        <translation>Dans le marais, vous voyez une étrange mare.</translation>
    </message>
    <message>
        <source>The water made you feel sick.</source>
        <translation>Cette eau vous a rendu malade.</translation>
    </message>
    <message>
        <source>The water tasted fine.</source>
        <translation>L&apos;eau avait bon goût.</translation>
    </message>
    <message>
        <source>The water made you feel better.</source>
        <translation>Cette eau vous a fait du bien.</translation>
    </message>
    <message>
        <source>You found nothing of interest.</source>
        <translation>Vous n&apos;avez rien trouvé d&apos;intéressant.</translation>
    </message>
    <message>
        <source>The Giant Toad is allready dead.</source>
        <extracomment>&quot;allready&quot; is a misspelling the English game keeps; do not copy it.</extracomment>
        <translation>Le crapaud géant est déjà mort.</translation>
    </message>
</context>
<context>
    <name>Temple</name>
    <message>
        <source>Temple</source>
        <translation>Temple</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Exp Needed:</source>
        <translation>Requis&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Train</source>
        <translation>&amp;Entraîner</translation>
    </message>
    <message>
        <source>Experience: %1. Experience needed: %2.</source>
        <translation>Expérience&#xa0;: %1. Expérience requise&#xa0;: %2.</translation>
    </message>
    <message>
        <source>You need more experience!</source>
        <translation>Il vous faut plus d&apos;expérience&#xa0;!</translation>
    </message>
    <message>
        <source>You are now level %1.</source>
        <translation>Vous êtes maintenant niveau %1.</translation>
    </message>
    <message>
        <source>The game was saved.</source>
        <translation>La partie a été sauvegardée.</translation>
    </message>
</context>
<context>
    <name>ThisPublic</name>
    <message>
        <source>There is no saved game.</source>
        <translation>Il n&apos;y a pas de partie sauvegardée.</translation>
    </message>
    <message>
        <source>The saved game is damaged and was not loaded.</source>
        <translation>La partie sauvegardée est endommagée et n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>La partie n&apos;a pas pu être sauvegardée.</translation>
    </message>
    <message>
        <source>Health: %1/%2</source>
        <extracomment>%1 is the most health there can be, %2 the health now.</extracomment>
        <translation>Santé&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <translation>Or&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>The saved game could not be read.</source>
        <translation>La partie sauvegardée n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Your game cannot be saved this time.</source>
        <extracomment>Shown once when the game starts, followed by why: the game goes on, but cannot save.</extracomment>
        <translation>Votre partie ne pourra pas être sauvegardée cette fois-ci.</translation>
    </message>
</context>
<context>
    <name>TitleScreen</name>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Histoire</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;À propos...</translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Boutique</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Partir</translation>
    </message>
    <message>
        <source>&amp;Temple</source>
        <translation>&amp;Temple</translation>
    </message>
    <message>
        <source>&amp;Inn</source>
        <translation>&amp;Auberge</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Where</name>
    <message>
        <source>Where shall you go?</source>
        <translation>Où allez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Swamp</source>
        <translation>Marais</translation>
    </message>
    <message>
        <source>Crypt</source>
        <translation>Crypte</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Aller</translation>
    </message>
</context>
</TS>
