<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ErrorChart</name>
    <message>
        <source>Attempt</source>
        <translation>المحاولة</translation>
    </message>
    <message>
        <source>magnitude %1, direction %2</source>
        <translation>المقدار %1، الاتجاه %2</translation>
    </message>
    <message>
        <source>%1: absolute percent error over the attempts</source>
        <translation>%1: القيمة المطلقة للخطأ النسبي المئوي عبر المحاولات</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Magnitude, median of the last five</source>
        <translation>المقدار، وسيط آخر خمس</translation>
    </message>
    <message>
        <source>Direction, median of the last five</source>
        <translation>الاتجاه، وسيط آخر خمس</translation>
    </message>
    <message>
        <source>attempt %1: %2</source>
        <translation>المحاولة %1: %2</translation>
    </message>
    <message>
        <source>|% error|</source>
        <translation>|الخطأ %|</translation>
    </message>
    <message>
        <source>Chart of the absolute percent errors of %1</source>
        <translation>مخطط القيم المطلقة للأخطاء النسبية المئوية في %1</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>لا توجد محاولات بعد.</translation>
    </message>
    <message>
        <source>Attempts %1 to %2. %3.</source>
        <translation>المحاولات من %1 إلى %2. %3.</translation>
    </message>
    <message>
        <source> Median of the last five: %1 at attempt %2</source>
        <translation> وسيط آخر خمس: %1 في المحاولة %2</translation>
    </message>
    <message>
        <source>, %1 at attempt %2</source>
        <translation>، %1 في المحاولة %2</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export Results</source>
        <translation>تصدير النتائج</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The file name cannot hold quotation marks (&quot;). Please type the name without them.</source>
        <translation>لا يمكن أن يحتوي اسم الملف على علامات اقتباس (&quot;). اكتب الاسم من دونها.</translation>
    </message>
</context>
<context>
    <name>LabFigure</name>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
</context>
<context>
    <name>LabTable</name>
    <message>
        <source>%1: magnitude %2, direction %3 degrees</source>
        <translation>%1: المقدار %2، الاتجاه %3 درجة</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>المتجه</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>مقدمة</translation>
    </message>
    <message>
        <source>Simple Cases</source>
        <translation>حالات بسيطة</translation>
    </message>
    <message>
        <source>At An Angle</source>
        <translation>بزاوية</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>استكشاف</translation>
    </message>
    <message>
        <source>Self Test</source>
        <translation>اختبار ذاتي</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Number Line</source>
        <translation>خط الأعداد</translation>
    </message>
    <message>
        <source>Scalars</source>
        <translation>الكميات القياسية</translation>
    </message>
    <message>
        <source>Vectors</source>
        <translation>المتجهات</translation>
    </message>
    <message>
        <source>Same Direction</source>
        <translation>الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Opposite Direction</source>
        <translation>اتجاه معاكس</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>General  Method</source>
        <translation>الطريقة العامة</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>عدة متجهات</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>مختبر المتجهات</translation>
    </message>
    <message>
        <source>Same Direction Test</source>
        <translation>اختبار ذاتي: الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Opposite Direction Test</source>
        <translation>اختبار ذاتي: اتجاه معاكس</translation>
    </message>
    <message>
        <source>Parallelogram Method Test</source>
        <translation>اختبار ذاتي: طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>General Method Test</source>
        <translation>اختبار ذاتي: الطريقة العامة</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>نتائجي</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>Type the decimal separator as &quot;%1&quot;, as in %2.</source>
        <translation>اكتب الفاصل العشري «%1» كما في %2.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>The results could not be read.</source>
        <translation>تعذّرت قراءة النتائج.</translation>
    </message>
</context>
<context>
    <name>ResultsStore</name>
    <message>
        <source>The file may only be read: the checks already in it are shown, but new checks cannot be kept.</source>
        <translation>لا يمكن إلا قراءة الملف: تُعرض عمليات التحقق الموجودة فيه، لكن لا يمكن حفظ عمليات جديدة.</translation>
    </message>
    <message>
        <source>Your results cannot be kept in the file
%1

%2

The self tests go on as before. Their checks are written to the file later if it can be written again before the program ends.</source>
        <translation>لا يمكن حفظ نتائجك في الملف
%1

%2

تستمر الاختبارات الذاتية كما كانت. وتُكتب عمليات التحقق في الملف لاحقًا إذا أمكنت الكتابة فيه مجددًا قبل أن ينتهي البرنامج.</translation>
    </message>
    <message>
        <source>A folder of that name is in its place.</source>
        <translation>يوجد مكانه مجلد بهذا الاسم.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>لا يمكن إنشاء مجلده.</translation>
    </message>
    <message>
        <source>This computer has no SQLite driver for Qt.</source>
        <translation>لا يوجد على هذا الحاسوب مشغّل SQLite لـ Qt.</translation>
    </message>
    <message>
        <source>It was written by a newer version of this program (results version %1; this one reads version %2), so it is left as it is.</source>
        <translation>كتبه إصدار أحدث من هذا البرنامج (إصدار النتائج %1؛ وهذا الإصدار يقرأ الإصدار %2)، لذا يُترك كما هو.</translation>
    </message>
    <message>
        <source>It is damaged and cannot be moved aside, so it is left as it is.</source>
        <translation>الملف تالف ولا يمكن نقله جانبًا، لذا يُترك كما هو.</translation>
    </message>
    <message>
        <source>The results file
%1
was damaged. It has been kept as
%2
and a new results file has been started.</source>
        <translation>كان ملف النتائج
%1
تالفًا. وقد حُفظ باسم
%2
وبدأ ملف نتائج جديد.</translation>
    </message>
    <message>
        <source>The record was not written.</source>
        <translation>لم يُكتب السجل.</translation>
    </message>
</context>
<context>
    <name>quorvane::LabValueBoxes</name>
    <message>
        <source>Type a number for x and for y.</source>
        <translation>اكتب عددًا لـ x وعددًا لـ y.</translation>
    </message>
    <message>
        <source>Type a number for the magnitude and for the direction.</source>
        <translation>اكتب عددًا للمقدار وعددًا للاتجاه.</translation>
    </message>
    <message>
        <source>That number is too large.</source>
        <translation>هذا العدد كبير جدًا.</translation>
    </message>
    <message>
        <source>The magnitude must be from 0 to 20.</source>
        <translation>يجب أن يكون المقدار من 0 إلى 20.</translation>
    </message>
    <message>
        <source>Type x and y</source>
        <translation>إدخال x و y</translation>
    </message>
    <message>
        <source>Negative (−)</source>
        <translation>سالب (−)</translation>
    </message>
    <message>
        <source>Selected: %1 (fixed)</source>
        <translation>المختار: %1 (ثابت)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>المختار: %1</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s name for a screen reader: the vector&apos;s colour, then the value it holds.</extracomment>
        <translation>%2 للمتجه %1</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>تعذّر حفظ اللغة؛ ستبقى سارية حتى يُغلق البرنامج.</translation>
    </message>
</context>
<context>
    <name>quorvane::ResultsWindow</name>
    <message>
        <source>%1 at %2</source>
        <comment>a vector in the table of attempts: magnitude at direction</comment>
        <translation>%1 بزاوية %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Vectors given</source>
        <translation>المتجهات المعطاة</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>المُدخل</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Magnitude
error %</source>
        <translation>خطأ المقدار
%</translation>
    </message>
    <message>
        <source>Direction
error %</source>
        <translation>خطأ الاتجاه
%</translation>
    </message>
    <message>
        <source>Likely mistake</source>
        <translation>الخطأ المرجّح</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>My Results</source>
        <translation>نتائجي</translation>
    </message>
    <message>
        <source>Results of each self test</source>
        <translation>نتائج كل اختبار ذاتي</translation>
    </message>
    <message>
        <source>Self test</source>
        <translation>الاختبار الذاتي</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <source>Last attempt</source>
        <translation>آخر محاولة</translation>
    </message>
    <message>
        <source>Median magnitude
error % (last five)</source>
        <translation>وسيط خطأ المقدار
% (آخر خمس)</translation>
    </message>
    <message>
        <source>Median direction
error % (last five)</source>
        <translation>وسيط خطأ الاتجاه
% (آخر خمس)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Writes every recorded check to a CSV file for a spreadsheet</source>
        <translation>يكتب كل عمليات التحقق المحفوظة في ملف CSV لجدول بيانات</translation>
    </message>
    <message>
        <source>Clear results…</source>
        <translation>مسح النتائج…</translation>
    </message>
    <message>
        <source>Removes every recorded check, after asking</source>
        <translation>يحذف كل عمليات التحقق المحفوظة بعد السؤال</translation>
    </message>
    <message>
        <source>Your results cannot be kept in %1 now.</source>
        <translation>لا يمكن حفظ نتائجك في %1 الآن.</translation>
    </message>
    <message>
        <source>Your results are read from %1, which may only be read: new checks cannot be kept there.</source>
        <translation>تُقرأ نتائجك من %1، وهو للقراءة فقط: لا يمكن حفظ عمليات تحقق جديدة فيه.</translation>
    </message>
    <message>
        <source>Your results are kept in %1</source>
        <translation>تُحفظ نتائجك في %1</translation>
    </message>
    <message>
        <source>Attempts of %1, newest first</source>
        <translation>محاولات %1، الأحدث أولًا</translation>
    </message>
    <message>
        <source>You have no results yet.

Each time you press Check Answer in a self test (the Self Test menu), the check is kept here: your answer, its errors and the likely mistake, so that you can see how you improve.</source>
        <translation>ليست لديك نتائج بعد.

في كل مرة تضغط فيها «تحقق من الإجابة» في اختبار ذاتي (قائمة «اختبار ذاتي»)، يُحفظ التحقق هنا: إجابتك وأخطاؤها والخطأ المرجّح، لترى كيف تتحسّن.</translation>
    </message>
    <message>
        <source>No attempts at %1 yet.

Each time you press Check Answer in %1, the check is kept here.</source>
        <translation>لا توجد محاولات في %1 بعد.

في كل مرة تضغط فيها «تحقق من الإجابة» في %1، يُحفظ التحقق هنا.</translation>
    </message>
    <message>
        <source>Exporting your results to
%1</source>
        <translation>جارٍ تصدير نتائجك إلى
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>تصدير النتائج</translation>
    </message>
    <message>
        <source>Your results could not be written to
%1

%2</source>
        <translation>تعذّرت كتابة نتائجك في
%1

%2</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to
%1</source>
        <translation>أُوقف التصدير: لم يُكتب شيء في
%1</translation>
    </message>
    <message>
        <source>Your results were exported to %1: 1 row, one for each check, below a row of headings.

In the folder %2</source>
        <translation>صُدّرت نتائجك إلى %1: صف واحد، صف لكل تحقق، تحت صف العناوين.

في المجلد %2</translation>
    </message>
    <message>
        <source>Your results were exported to %1: %2 rows, one for each check, below a row of headings.

In the folder %3</source>
        <translation>صُدّرت نتائجك إلى %1: %2 صفوف، صف لكل تحقق، تحت صف العناوين.

في المجلد %3</translation>
    </message>
    <message>
        <source>Clear your results? All 1 recorded check will be removed from
%1

This cannot be undone.</source>
        <translation>هل تمسح نتائجك؟ سيُحذف التحقق المحفوظ الوحيد من
%1

لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear your results? All %1 recorded checks will be removed from
%2

This cannot be undone.</source>
        <translation>هل تمسح نتائجك؟ ستُحذف كل عمليات التحقق المحفوظة (%1) من
%2

لا يمكن التراجع عن ذلك.</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorHandle</name>
    <message>
        <source>%1 vector</source>
        <comment>a screen reader&apos;s name for the vector of that colour</comment>
        <translation>المتجه %1</translation>
    </message>
    <message>
        <source>%1 vector, magnitude %2, direction %3 degrees</source>
        <translation>المتجه %1، المقدار %2، الاتجاه %3 درجة</translation>
    </message>
</context>
<context>
    <name>quorvane::VectorLab</name>
    <message>
        <source>Try: drag Green&apos;s pink head to turn and stretch it.</source>
        <translation>جرّب: اسحب الرأس الوردي للمتجه الأخضر لتدويره وتمديده.</translation>
    </message>
    <message>
        <source>Try: drag a shaft to move the vectors. Hold Shift for fine steps.</source>
        <translation>جرّب: اسحب ساق سهم لتحريك المتجهات، ومع Shift بخطوات دقيقة.</translation>
    </message>
    <message>
        <source>Try: press Add vector, and watch the red resultant.</source>
        <translation>جرّب: اضغط «إضافة متجه» وراقب المحصلة الحمراء.</translation>
    </message>
    <message>
        <source>Try: choose Parallelogram or Tails together on the right.</source>
        <translation>جرّب: اختر «متوازي الأضلاع» أو «الذيول معًا» على اليمين.</translation>
    </message>
    <message>
        <source>Try: type a magnitude and a direction, then press Enter.</source>
        <translation>جرّب: اكتب مقدارًا واتجاهًا ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>Try: tick Negative to subtract the selected vector.</source>
        <translation>جرّب: حدّد «سالب» لطرح المتجه المختار.</translation>
    </message>
    <message>
        <source>Try: press Challenge and reach the target.</source>
        <translation>جرّب: اضغط «تحدٍّ» وحقّق الهدف.</translation>
    </message>
    <message>
        <source>Press Reset to start again.</source>
        <translation>اضغط «إعادة الضبط» لتبدأ من جديد.</translation>
    </message>
    <message>
        <source>Vector Lab</source>
        <translation>مختبر المتجهات</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Target %1 at %2</source>
        <comment>the challenge&apos;s target: magnitude at direction</comment>
        <translation>الهدف %1 بزاوية %2</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>عناصر التحكم</translation>
    </message>
    <message>
        <source>Add vector</source>
        <translation>إضافة متجه</translation>
    </message>
    <message>
        <source>Remove vector</source>
        <translation>حذف متجه</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>تحدٍّ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>No room for another vector here: shorten or move the vectors first.</source>
        <translation>لا مكان لمتجه آخر هنا: قصّر المتجهات أو حرّكها أولًا.</translation>
    </message>
    <message>
        <source>Head to tail</source>
        <translation>الرأس إلى الذيل</translation>
    </message>
    <message>
        <source>Parallelogram</source>
        <translation>متوازي الأضلاع</translation>
    </message>
    <message>
        <source>Tails together, no sum</source>
        <translation>الذيول معًا، بلا مجموع</translation>
    </message>
    <message>
        <source>Show hints</source>
        <translation>إظهار التلميحات</translation>
    </message>
    <message>
        <source>%1 is fixed in this round.</source>
        <translation>المتجه %1 ثابت في هذه الجولة.</translation>
    </message>
    <message>
        <source>That would take a vector off the stage.</source>
        <translation>سيُخرج هذا متجهًا من منطقة الرسم.</translation>
    </message>
    <message>
        <source>%1 is now magnitude %2, direction %3 degrees.</source>
        <translation>للمتجه %1 الآن المقدار %2 والاتجاه %3 درجة.</translation>
    </message>
    <message>
        <source>%1 is subtracted: %2 is drawn.</source>
        <translation>يُطرح المتجه %1: يُرسم %2.</translation>
    </message>
    <message>
        <source>%1 is added again.</source>
        <translation>يُجمع المتجه %1 من جديد.</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>الهدف التالي</translation>
    </message>
    <message>
        <source>Challenge: with %1 fixed, use %2 vectors to make the resultant magnitude %3, direction %4 degrees.</source>
        <translation>تحدٍّ: مع تثبيت المتجه %1، استخدم %2 متجهات لتكون المحصلة بمقدار %3 واتجاه %4 درجة.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in 1 move.</source>
        <translation>أحسنت! المحصلة بمقدار %1 واتجاه %2 درجة، في حركة واحدة.</translation>
    </message>
    <message>
        <source>Reached! The resultant is magnitude %1, direction %2 degrees, in %3 moves.</source>
        <translation>أحسنت! المحصلة بمقدار %1 واتجاه %2 درجة، في %3 حركات.</translation>
    </message>
</context>
</TS>
