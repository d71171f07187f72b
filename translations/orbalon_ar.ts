<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>App</name>
    <message>
        <source>new game</source>
        <extracomment>The last move, for a screen reader, before the first move of a game.</extracomment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>The score label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>النقاط %1</translation>
    </message>
    <message>
        <source>Best %1</source>
        <extracomment>The best score&apos;s label, for a screen reader; %1 is the number it shows.</extracomment>
        <translation>الأفضل %1</translation>
    </message>
    <message>
        <source>Multiplier %1</source>
        <extracomment>The multiplier&apos;s label, for a screen reader; %1 is what it shows (&quot;x 2&quot;).</extracomment>
        <translation>المضاعف %1</translation>
    </message>
    <message>
        <source>Best Ever</source>
        <extracomment>The heading of the table of best results.</extracomment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The button on the game-over panel.</extracomment>
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message numerus="yes">
        <source>new game, %n ball(s) on the board</source>
        <extracomment>A new game has begun with this many balls on the board.</extracomment>
        <translation>
            <numerusform>لعبة جديدة، %n كرة على اللوحة</numerusform>
            <numerusform>لعبة جديدة، كرة واحدة على اللوحة</numerusform>
            <numerusform>لعبة جديدة، كرتان على اللوحة</numerusform>
            <numerusform>لعبة جديدة، %n كرات على اللوحة</numerusform>
            <numerusform>لعبة جديدة، %n كرة على اللوحة</numerusform>
            <numerusform>لعبة جديدة، %n كرة على اللوحة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>هو رابط إلى «%1»، وهو غير موجود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link made by another user, which is not followed</source>
        <translation>«%1» رابط أنشأه مستخدم آخر فلا يُتبَع</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» ليس مجلدًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a folder, not a lock</source>
        <translation>ملف قفله «%1» مجلد وليس قفلًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a symbolic link to &quot;%2&quot;, not a lock</source>
        <translation>ملف قفله «%1» رابط رمزي إلى «%2» وليس قفلًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is a FIFO, not a lock</source>
        <translation>ملف قفله «%1» من نوع FIFO وليس قفلًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is not a file, not a lock</source>
        <translation>ملف قفله «%1» ليس ملفًا ولا قفلًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; is too large to be a lock</source>
        <translation>ملف قفله «%1» أكبر من أن يكون قفلًا</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be opened: %2</source>
        <translation>تعذّر فتح ملف قفله «%1»: %2</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>تعذّر قفل ملف قفله «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Resume</source>
        <comment>a button</comment>
        <extracomment>The pause button, for a screen reader: what a press does.</extracomment>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>a button</comment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>%1, step %2</source>
        <extracomment>One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.</extracomment>
        <translation>%1، الدرجة %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 points</source>
        <extracomment>A row of the Best Ever table, for a screen reader; %1 is the score.</extracomment>
        <translation>
            <numerusform>%1 نقطة</numerusform>
            <numerusform>نقطة واحدة</numerusform>
            <numerusform>نقطتان</numerusform>
            <numerusform>%1 نقاط</numerusform>
            <numerusform>%1 نقطة</numerusform>
            <numerusform>%1 نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 points: %2</source>
        <translation>
            <numerusform>%1 نقطة: %2</numerusform>
            <numerusform>نقطة واحدة: %2</numerusform>
            <numerusform>نقطتان: %2</numerusform>
            <numerusform>%1 نقاط: %2</numerusform>
            <numerusform>%1 نقطة: %2</numerusform>
            <numerusform>%1 نقطة: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no results yet</source>
        <translation>لا نتائج بعد</translation>
    </message>
    <message>
        <source>Greska polje %1 ima broj %2</source>
        <extracomment>&quot;Error: cell %1 holds the number %2&quot; (a cell&apos;s button names another cell); the designed text is Serbian.</extracomment>
        <translation>خطأ: الخانة %1 تحمل الرقم %2</translation>
    </message>
    <message>
        <source>orange</source>
        <comment>colour of a ball</comment>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>olive</source>
        <comment>colour of a ball</comment>
        <translation>زيتوني</translation>
    </message>
    <message>
        <source>red</source>
        <comment>colour of a ball</comment>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>wine-red</source>
        <comment>colour of a ball</comment>
        <translation>خمري</translation>
    </message>
    <message>
        <source>violet</source>
        <comment>colour of a ball</comment>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, 1 to 10 from the top left.</extracomment>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>كرة برتقالية</translation>
    </message>
    <message>
        <source>olive ball</source>
        <translation>كرة زيتونية</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>كرة حمراء</translation>
    </message>
    <message>
        <source>wine-red ball</source>
        <translation>كرة خمرية</translation>
    </message>
    <message>
        <source>violet ball</source>
        <translation>كرة بنفسجية</translation>
    </message>
    <message>
        <source>ball %1</source>
        <extracomment>A ball of no known colour; %1 is its number.</extracomment>
        <translation>الكرة %1</translation>
    </message>
    <message>
        <source>%1: empty, selected</source>
        <extracomment>What a screen reader says of a free cell; %1 is the cell&apos;s place.</extracomment>
        <translation>%1: فارغة، محددة</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: فارغة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a cell and its ball</comment>
        <extracomment>What a screen reader says of a cell; %1 is the cell&apos;s place, %2 the ball on it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>next ball %1: %2</source>
        <extracomment>A ball of the preview row; %1 is its number, %2 its colour or &quot;none&quot;.</extracomment>
        <translation>الكرة التالية %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no ball in a preview slot</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.</extracomment>
        <translation>%1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <comment>moved from a free cell</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1 dropped at %2</source>
        <extracomment>A new ball, for a screen reader; %1 is the ball, %2 the cell.</extracomment>
        <translation>سقطت %1 في %2</translation>
    </message>
    <message numerus="yes">
        <source>line of %n balls cleared</source>
        <translation>
            <numerusform>أُزيل خط من %n كرة</numerusform>
            <numerusform>أُزيل خط من كرة واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين</numerusform>
            <numerusform>أُزيل خط من %n كرات</numerusform>
            <numerusform>أُزيل خط من %n كرة</numerusform>
            <numerusform>أُزيل خط من %n كرة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, walled off</source>
        <extracomment>A free cell that the selected ball cannot reach: &quot;row 4, column 5: empty, walled off&quot;.</extracomment>
        <translation>%1، محاصرة</translation>
    </message>
    <message>
        <source>%1 row %2 column %3</source>
        <extracomment>One ball of a drop: its colour and its cell (&quot;red row 2 column 5&quot;).</extracomment>
        <translation>%1 الصف %2 العمود %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A ball selected; %1 is the ball (&quot;red ball&quot;): &quot;selected&quot; agrees with the ball.</extracomment>
        <translation>%1 محددة</translation>
    </message>
    <message>
        <source>empty cell selected</source>
        <translation>خانة فارغة محددة</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>The selection taken back.</extracomment>
        <translation>أُلغي التحديد</translation>
    </message>
    <message>
        <source>%1: %2, selected</source>
        <comment>the ball selected</comment>
        <extracomment>What a screen reader says of the selected cell; %1 is the cell&apos;s place, %2 the ball on it (&quot;red ball&quot;). &quot;selected&quot; agrees with the ball (%2), not with the cell.</extracomment>
        <translation>%1: %2، محددة</translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>A cleared line of %n orange balls, in a list (&quot;5 orange&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;orange: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n كرة برتقالية</numerusform>
            <numerusform>كرة برتقالية واحدة</numerusform>
            <numerusform>كرتان برتقاليتان</numerusform>
            <numerusform>%n كرات برتقالية</numerusform>
            <numerusform>%n كرة برتقالية</numerusform>
            <numerusform>%n كرة برتقالية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n olive</source>
        <extracomment>A cleared line of %n olive balls, in a list (&quot;5 olive&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;olive: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n كرة زيتونية</numerusform>
            <numerusform>كرة زيتونية واحدة</numerusform>
            <numerusform>كرتان زيتونيتان</numerusform>
            <numerusform>%n كرات زيتونية</numerusform>
            <numerusform>%n كرة زيتونية</numerusform>
            <numerusform>%n كرة زيتونية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n red</source>
        <extracomment>A cleared line of %n red balls, in a list (&quot;5 red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n كرة حمراء</numerusform>
            <numerusform>كرة حمراء واحدة</numerusform>
            <numerusform>كرتان حمراوان</numerusform>
            <numerusform>%n كرات حمراء</numerusform>
            <numerusform>%n كرة حمراء</numerusform>
            <numerusform>%n كرة حمراء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wine-red</source>
        <extracomment>A cleared line of %n wine-red balls, in a list (&quot;5 wine-red&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;wine-red: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n كرة خمرية</numerusform>
            <numerusform>كرة خمرية واحدة</numerusform>
            <numerusform>كرتان خمريتان</numerusform>
            <numerusform>%n كرات خمرية</numerusform>
            <numerusform>%n كرة خمرية</numerusform>
            <numerusform>%n كرة خمرية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n violet</source>
        <extracomment>A cleared line of %n violet balls, in a list (&quot;5 violet&quot;). The colour agrees with the count: name the balls if your language needs them, or say &quot;violet: 5&quot;.</extracomment>
        <translation>
            <numerusform>%n كرة بنفسجية</numerusform>
            <numerusform>كرة بنفسجية واحدة</numerusform>
            <numerusform>كرتان بنفسجيتان</numerusform>
            <numerusform>%n كرات بنفسجية</numerusform>
            <numerusform>%n كرة بنفسجية</numerusform>
            <numerusform>%n كرة بنفسجية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n orange balls cleared</source>
        <extracomment>What the status tells of a line of %n orange balls cleared.</extracomment>
        <translation>
            <numerusform>أُزيل خط من %n كرة برتقالية</numerusform>
            <numerusform>أُزيل خط من كرة برتقالية واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين برتقاليتين</numerusform>
            <numerusform>أُزيل خط من %n كرات برتقالية</numerusform>
            <numerusform>أُزيل خط من %n كرة برتقالية</numerusform>
            <numerusform>أُزيل خط من %n كرة برتقالية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n olive balls cleared</source>
        <extracomment>What the status tells of a line of %n olive balls cleared.</extracomment>
        <translation>
            <numerusform>أُزيل خط من %n كرة زيتونية</numerusform>
            <numerusform>أُزيل خط من كرة زيتونية واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين زيتونيتين</numerusform>
            <numerusform>أُزيل خط من %n كرات زيتونية</numerusform>
            <numerusform>أُزيل خط من %n كرة زيتونية</numerusform>
            <numerusform>أُزيل خط من %n كرة زيتونية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n red balls cleared</source>
        <extracomment>What the status tells of a line of %n red balls cleared.</extracomment>
        <translation>
            <numerusform>أُزيل خط من %n كرة حمراء</numerusform>
            <numerusform>أُزيل خط من كرة حمراء واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين حمراوين</numerusform>
            <numerusform>أُزيل خط من %n كرات حمراء</numerusform>
            <numerusform>أُزيل خط من %n كرة حمراء</numerusform>
            <numerusform>أُزيل خط من %n كرة حمراء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n wine-red balls cleared</source>
        <extracomment>What the status tells of a line of %n wine-red balls cleared.</extracomment>
        <translation>
            <numerusform>أُزيل خط من %n كرة خمرية</numerusform>
            <numerusform>أُزيل خط من كرة خمرية واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين خمريتين</numerusform>
            <numerusform>أُزيل خط من %n كرات خمرية</numerusform>
            <numerusform>أُزيل خط من %n كرة خمرية</numerusform>
            <numerusform>أُزيل خط من %n كرة خمرية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line of %n violet balls cleared</source>
        <extracomment>What the status tells of a line of %n violet balls cleared.</extracomment>
        <translation>
            <numerusform>أُزيل خط من %n كرة بنفسجية</numerusform>
            <numerusform>أُزيل خط من كرة بنفسجية واحدة</numerusform>
            <numerusform>أُزيل خط من كرتين بنفسجيتين</numerusform>
            <numerusform>أُزيل خط من %n كرات بنفسجية</numerusform>
            <numerusform>أُزيل خط من %n كرة بنفسجية</numerusform>
            <numerusform>أُزيل خط من %n كرة بنفسجية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Confirm</source>
        <extracomment>The title of a question with the buttons Yes and No.</extracomment>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY CHANGE<byte value="xd"/>%1 x %2 =&gt; %3 x %4</source>
        <extracomment>The screen&apos;s size changed and the window is laid out anew: the old size, then the new one, in pixels; <byte value="xd"/> breaks the line.</extracomment>
        <translation>تغيّر حجم الشاشة<byte value="xd"/>‎%1 x %2 =&gt; %3 x %4</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>فيض في عدد صحيح</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>خطأ في فحص النطاق</translation>
    </message>
    <message>
        <source>The picture could not be changed</source>
        <translation>تعذّر تغيير الصورة</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Start New Game?</source>
        <translation>أتبدأ لعبة جديدة؟</translation>
    </message>
    <message>
        <source>best result track: best passed, the best is %1 of 10</source>
        <extracomment>The track bar, for a screen reader: %1 of its 10 steps are lit.</extracomment>
        <translation>شريط أفضل نتيجة: تجاوزتَ الأفضل، والأفضل عند %1 من 10</translation>
    </message>
    <message>
        <source>best result track: %1 of 10 reached</source>
        <translation>شريط أفضل نتيجة: بلغتَ %1 من 10</translation>
    </message>
    <message>
        <source>x %1</source>
        <extracomment>The multiplier label; %1 is the multiplier, e.g. &quot;x 2&quot;.</extracomment>
        <translation>x %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <extracomment>The label of the time bonus earned so far.</extracomment>
        <translation>المكافأة %1</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no next balls</comment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list said aloud: the colours of the preview row, the balls of a drop, the lines cleared, the cells of a row or column read out.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two things the status tells of the last move, or of one ball of the last drop, and between the balls of the last drop.</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>%1 cleared</source>
        <extracomment>Lines of balls that a drop completed, cleared without points: &quot;5 red, 5 olive&quot; (each line a text of its own, &quot;%n red&quot; and the like).</extracomment>
        <translation>أُزيل %1</translation>
    </message>
    <message>
        <source>multiplier %1</source>
        <extracomment>The right bar: the score multiplier.</extracomment>
        <translation>المضاعف %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A ball moved: its colour, then the cell it went to.</extracomment>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source>no ball selected</source>
        <extracomment>The selected cell holds no ball (the selection stays where a moved ball was).</extracomment>
        <translation>لا كرة محددة</translation>
    </message>
    <message>
        <source>no path to %1</source>
        <extracomment>A move refused: balls wall the cell off from the selected ball.</extracomment>
        <translation>لا طريق إلى %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 cleared, %n point(s)</source>
        <extracomment>Lines a move cleared (&quot;5 orange, 5 orange&quot;, each line a text of its own, &quot;%n orange&quot; and the like) and the points the move brought.</extracomment>
        <translation>
            <numerusform>أُزيل %1، %n نقطة</numerusform>
            <numerusform>أُزيل %1، نقطة واحدة</numerusform>
            <numerusform>أُزيل %1، نقطتان</numerusform>
            <numerusform>أُزيل %1، %n نقاط</numerusform>
            <numerusform>أُزيل %1، %n نقطة</numerusform>
            <numerusform>أُزيل %1، %n نقطة</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over: score %1, place %2 in the Best Ever table</source>
        <translation>انتهت اللعبة: النقاط %1، المركز %2 في جدول أفضل النتائج</translation>
    </message>
    <message>
        <source>Game over: score %1</source>
        <translation>انتهت اللعبة: النقاط %1</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>One free cell in a row or column read out.</extracomment>
        <translation>فارغة</translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>A run of free cells in a row or column read out.</extracomment>
        <translation>
            <numerusform>%n خانة فارغة</numerusform>
            <numerusform>خانة فارغة</numerusform>
            <numerusform>خانتان فارغتان</numerusform>
            <numerusform>%n خانات فارغة</numerusform>
            <numerusform>%n خانة فارغة</numerusform>
            <numerusform>%n خانة فارغة</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>العمود %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How full the board is: &quot;42 balls, 58 free cells&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n free cell(s)</source>
        <translation>
            <numerusform>%n خانة فارغة</numerusform>
            <numerusform>خانة فارغة واحدة</numerusform>
            <numerusform>خانتان فارغتان</numerusform>
            <numerusform>%n خانات فارغة</numerusform>
            <numerusform>%n خانة فارغة</numerusform>
            <numerusform>%n خانة فارغة</numerusform>
        </translation>
    </message>
    <message>
        <source>board cleared, 500 bonus points</source>
        <extracomment>A move cleared the last balls: a bonus, and new balls drop at once.</extracomment>
        <translation>أُفرغت اللوحة، مكافأة 500 نقطة</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The status&apos;s last sentence and its full stop.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>board %1 percent full</source>
        <extracomment>The left bar: how full the board is.</extracomment>
        <translation>اللوحة ممتلئة بنسبة %1 بالمئة</translation>
    </message>
    <message>
        <source>playing</source>
        <extracomment>Play runs again (after a pause).</extracomment>
        <translation>اللعب جارٍ</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>Play stopped by the pause button (or P).</extracomment>
        <translation>متوقفة مؤقتًا</translation>
    </message>
    <message numerus="yes">
        <source>%n new ball(s): %1</source>
        <extracomment>The balls one drop brought: their count, then each ball&apos;s colour and cell.</extracomment>
        <translation>
            <numerusform>%n كرة جديدة: %1</numerusform>
            <numerusform>كرة جديدة: %1</numerusform>
            <numerusform>كرتان جديدتان: %1</numerusform>
            <numerusform>%n كرات جديدة: %1</numerusform>
            <numerusform>%n كرة جديدة: %1</numerusform>
            <numerusform>%n كرة جديدة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ball(s)</source>
        <translation>
            <numerusform>%n كرة</numerusform>
            <numerusform>كرة واحدة</numerusform>
            <numerusform>كرتان</numerusform>
            <numerusform>%n كرات</numerusform>
            <numerusform>%n كرة</numerusform>
            <numerusform>%n كرة</numerusform>
        </translation>
    </message>
    <message>
        <source>. </source>
        <comment>between two sentences</comment>
        <extracomment>Between two sentences of one announcement (&quot;wine-red to row 3, column 5. 5 wine-red cleared, 10 points&quot;) or of the status: the language&apos;s full stop and what follows it.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Score %1, best %2, multiplier x %3, bonus %4</source>
        <extracomment>The status a screen reader reads out: the four numbers the window shows. A sentence of the status, joined to the next by the full stop between two sentences.</extracomment>
        <translation>النقاط %1، الأفضل %2، المضاعف x %3، المكافأة %4</translation>
    </message>
    <message>
        <source>Next balls: %1</source>
        <extracomment>%1 lists the colours of the balls in the preview row (a sentence of the status).</extracomment>
        <translation>الكرات التالية: %1</translation>
    </message>
    <message>
        <source>Game over</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: the game has ended.</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play stopped by the pause button (or P).</extracomment>
        <translation>اللعبة متوقفة مؤقتًا</translation>
    </message>
    <message>
        <source>Drops held while the Best Ever table is open</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>لا تسقط كرات جديدة ما دام جدول أفضل النتائج مفتوحًا</translation>
    </message>
    <message>
        <source>Playing</source>
        <comment>a sentence of the status</comment>
        <extracomment>A sentence of the status: play runs.</extracomment>
        <translation>اللعب جارٍ</translation>
    </message>
    <message>
        <source>Shapes on the balls are shown</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>الأشكال على الكرات ظاهرة</translation>
    </message>
    <message>
        <source>Shapes on the balls are hidden</source>
        <extracomment>A sentence of the status.</extracomment>
        <translation>الأشكال على الكرات مخفية</translation>
    </message>
    <message>
        <source>Last move: %1</source>
        <extracomment>%1 tells what the last move did (a sentence of the status).</extracomment>
        <translation>آخر نقلة: %1</translation>
    </message>
    <message>
        <source>Last drop: %1</source>
        <extracomment>%1 lists the balls of the last drop (a sentence of the status).</extracomment>
        <translation>آخر سقوط: %1</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Your Name Please</source>
        <extracomment>The name the dialog for a new best result offers at first.</extracomment>
        <translation>اسمك من فضلك</translation>
    </message>
    <message>
        <source>the file would be too large to be read again</source>
        <translation>سيصبح الملف أكبر من أن يُقرأ مجددًا</translation>
    </message>
    <message>
        <source>Another copy of Orbalon is saving its results.<byte value="xd"/>Waiting until it is done.</source>
        <translation>نسخة أخرى من Orbalon تحفظ نتائجها الآن.<byte value="xd"/>بانتظار انتهائها.</translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>The title of the dialog that asks a player with a new best result for his name.</extracomment>
        <translation>أحسنت</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>Your score of %1 was not saved.</source>
        <translation>لم تُحفظ نتيجتك (%1).</translation>
    </message>
    <message>
        <source>the name for your score of %1, place %2 in the Best Ever table</source>
        <translation>اسمك لنتيجتك (%1) في المركز %2 من جدول أفضل النتائج</translation>
    </message>
    <message>
        <source>the name for your score of %1 in the Best Ever table</source>
        <translation>اسمك لنتيجتك (%1) في جدول أفضل النتائج</translation>
    </message>
    <message>
        <source>Orbalon: your score of %1 was not recorded: %2</source>
        <translation>Orbalon: لم تُسجَّل نتيجتك (%1): %2</translation>
    </message>
    <message>
        <source>the game ended before you gave a name</source>
        <translation>انتهت اللعبة قبل أن تُدخل اسمك</translation>
    </message>
    <message>
        <source>another copy of Orbalon is saving its results</source>
        <translation>نسخة أخرى من Orbalon تحفظ نتائجها الآن</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>there is no home folder to keep it in (HOME is unset or not a full path)</source>
        <translation>لا يوجد مجلد منزلي لحفظه فيه (HOME غير مضبوط أو ليس مسارًا كاملًا)</translation>
    </message>
</context>
</TS>
