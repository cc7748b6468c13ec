<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AnswerTable</name>
    <message>
        <source>Measured</source>
        <translation>المقيس</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>% Error</source>
        <translation>% الخطأ</translation>
    </message>
    <message>
        <source>Resultant</source>
        <translation>المحصلة</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>Your resultant magnitude</source>
        <translation>مقدار محصلتك</translation>
    </message>
    <message>
        <source>Your resultant angle in degrees</source>
        <translation>زاوية محصلتك بالدرجات</translation>
    </message>
    <message>
        <source>Correct resultant magnitude</source>
        <translation>المقدار الصحيح للمحصلة</translation>
    </message>
    <message>
        <source>Correct resultant angle in degrees</source>
        <translation>الزاوية الصحيحة للمحصلة بالدرجات</translation>
    </message>
    <message>
        <source>Percent error of your magnitude</source>
        <translation>الخطأ النسبي المئوي في مقدارك</translation>
    </message>
    <message>
        <source>Percent error of your angle</source>
        <translation>الخطأ النسبي المئوي في زاويتك</translation>
    </message>
    <message>
        <source>Feedback on your answer</source>
        <translation>ملاحظات على إجابتك</translation>
    </message>
</context>
<context>
    <name>ComponentTable</name>
    <message>
        <source>Components</source>
        <translation>المركبات</translation>
    </message>
    <message>
        <source>%1: x %2, y %3</source>
        <translation>%1: x %2، y %3</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>المتجه</translation>
    </message>
</context>
<context>
    <name>ComponentsView</name>
    <message>
        <source>Show components</source>
        <translation>إظهار المركبات</translation>
    </message>
    <message>
        <source>Draws each vector&apos;s x and y components after the solution, with a table of their values</source>
        <translation>يرسم المركبة x والمركبة y لكل متجه بعد الحل، مع جدول بقيمهما</translation>
    </message>
</context>
<context>
    <name>DataFileError</name>
    <message>
        <source>more than %1 angles.</source>
        <translation>أكثر من %1 زاوية.</translation>
    </message>
    <message>
        <source>item %1 is empty.</source>
        <translation>العنصر %1 فارغ.</translation>
    </message>
    <message>
        <source>item %1 (&quot;%2&quot;) is not a number.</source>
        <translation>العنصر %1 («%2») ليس عددًا.</translation>
    </message>
    <message>
        <source>the file holds no angles.</source>
        <translation>لا يحتوي الملف على أي زاوية.</translation>
    </message>
    <message>
        <source>%1 in %2: %3</source>
        <translation>%1 في %2: %3</translation>
    </message>
    <message>
        <source>the file is missing.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>this is not an ordinary file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes; at most %2).</source>
        <translation>الملف كبير جدًا (%1 بايت؛ الحد الأقصى %2).</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>تتعذر قراءة الملف (%1).</translation>
    </message>
    <message>
        <source>the file is too large (at most %1 bytes).</source>
        <translation>الملف كبير جدًا (الحد الأقصى %1 بايت).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>تتعذر الكتابة في الملف (%1).</translation>
    </message>
    <message>
        <source>line %1 has %2 %3; a problem needs %4.</source>
        <translation>السطر %1 فيه %2 %3؛ والمسألة تحتاج إلى %4.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>عدد</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>أعداد</translation>
    </message>
    <message>
        <source>line %1, value %2 (&quot;%3&quot;) is not a number.</source>
        <translation>السطر %1، القيمة %2 («%3») ليست عددًا.</translation>
    </message>
    <message>
        <source>line %1, value %2 (%3) is out of range (-%4 to %4).</source>
        <translation>السطر %1، القيمة %2 (%3) خارج المدى (من ⁦-%4⁩ إلى %4).</translation>
    </message>
    <message>
        <source>the file holds no problems.</source>
        <translation>لا يحتوي الملف على أي مسألة.</translation>
    </message>
    <message>
        <source>there is no problem %1; the file holds %2.</source>
        <translation>لا توجد المسألة %1؛ يحتوي الملف على %2.</translation>
    </message>
    <message>
        <source>the problem was not recorded; %1</source>
        <translation>لم تُسجَّل المسألة؛ %1</translation>
    </message>
    <message>
        <source>the problem was not recorded; the file would be too large (at most %1 bytes).</source>
        <translation>لم تُسجَّل المسألة؛ سيصبح الملف كبيرًا جدًا (الحد الأقصى %1 بايت).</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>Correct.</source>
        <translation>صحيح.</translation>
    </message>
    <message>
        <source>Your direction is 180° from the right one: a calculator&apos;s arctangent gives that when the horizontal sum is negative, and then the resultant points left.</source>
        <translation>اتجاهك يبعد ⁦180°⁩ عن الاتجاه الصحيح: هذا ما تعطيه دالة الظل العكسية في الآلة الحاسبة عندما يكون المجموع الأفقي سالبًا، وعندها تشير المحصلة إلى اليسار.</translation>
    </message>
    <message>
        <source>Your direction is the supplement of the right one: check which side of the vertical the resultant points to.</source>
        <translation>اتجاهك هو مكمّل الاتجاه الصحيح إلى 180 درجة: تحقق من جهة الخط الرأسي التي تشير إليها المحصلة.</translation>
    </message>
    <message>
        <source>You added the magnitudes; for opposite directions take their difference.</source>
        <translation>لقد جمعت المقدارين؛ في الاتجاهين المتعاكسين خذ الفرق بينهما.</translation>
    </message>
    <message>
        <source>You subtracted the magnitudes; for the same direction add them.</source>
        <translation>لقد طرحت المقدارين؛ في الاتجاه نفسه اجمعهما.</translation>
    </message>
    <message>
        <source>%1 is only the sum of the lengths; at an angle the resultant is shorter.</source>
        <translation>%1 هو مجموع الأطوال فقط؛ عندما تكون بينها زاوية تكون المحصلة أقصر.</translation>
    </message>
    <message>
        <source>Your direction looks like radians; the answer is in degrees.</source>
        <translation>يبدو أن اتجاهك بالراديان؛ الإجابة بالدرجات.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % short of Red&apos;s.</source>
        <translation>مقدارك أقل من مقدار الأحمر بنسبة ⁦%1 %⁩.</translation>
    </message>
    <message>
        <source>Your magnitude is %1 % over Red&apos;s.</source>
        <translation>مقدارك أكبر من مقدار الأحمر بنسبة ⁦%1 %⁩.</translation>
    </message>
    <message>
        <source>Your direction is %1° counter-clockwise of Red&apos;s.</source>
        <translation>اتجاهك يبعد ⁦%1°⁩ عكس اتجاه عقارب الساعة عن اتجاه الأحمر.</translation>
    </message>
    <message>
        <source>Your direction is %1° clockwise of Red&apos;s.</source>
        <translation>اتجاهك يبعد ⁦%1°⁩ مع اتجاه عقارب الساعة عن اتجاه الأحمر.</translation>
    </message>
    <message>
        <source>%1° points the same way as %2°, but this test grades the angle as typed: enter %2.</source>
        <translation>⁦%1°⁩ يشير إلى الاتجاه نفسه مثل ⁦%2°⁩، لكن هذا الاختبار الذاتي يقيّم الزاوية كما كُتبت: اكتب %2.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
</context>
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
    <message>
        <source>Help 1 -- General Information</source>
        <translation>مساعدة 1 -- معلومات عامة</translation>
    </message>
    <message>
        <source>The Number Line</source>
        <translation>خط الأعداد</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>تعريفات</translation>
    </message>
    <message>
        <source>Vector Properties</source>
        <translation>خصائص المتجهات</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>متجهات في الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Vectors at An Angle</source>
        <translation>متجهات بزاوية</translation>
    </message>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>عدة متجهات بزوايا</translation>
    </message>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>اختبار ذاتي: متجهات في الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>اختبار ذاتي: متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>اختبار ذاتي: متجهات بزاوية</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>تعليمات مختبر المتجهات</translation>
    </message>
</context>
<context>
    <name>MultipleVectorsScene</name>
    <message>
        <source>%1 from Blue</source>
        <translation>%1 من الأزرق</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>المتجه</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(اللون)</translation>
    </message>
    <message>
        <source>Kept for recording</source>
        <translation>محفوظ للتسجيل</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>the clip %1 is missing from %2.</source>
        <translation>المقطع %1 غير موجود في %2.</translation>
    </message>
    <message>
        <source>Narration is off: %1</source>
        <translation>السرد متوقف: %1</translation>
    </message>
    <message>
        <source>%1  (%2 s)</source>
        <translation>%1  (%2 ث)</translation>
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
    <name>ProgramInfo</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ProgramModules</name>
    <message>
        <source>no sound module, %1</source>
        <translation>لا توجد وحدة صوت، %1</translation>
    </message>
    <message>
        <source>Your results cannot be kept or shown: %1</source>
        <translation>لا يمكن حفظ نتائجك أو عرضها: %1</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 يخص مستخدمًا آخر</translation>
    </message>
    <message>
        <source>others may change %1</source>
        <translation>يمكن لغيرك تغيير %1</translation>
    </message>
    <message>
        <source>the module %1 was not loaded (%2).</source>
        <translation>لم تُحمَّل الوحدة %1 (%2).</translation>
    </message>
    <message>
        <source>the module %1 could not be loaded (%2).</source>
        <translation>تعذّر تحميل الوحدة %1 (%2).</translation>
    </message>
    <message>
        <source>the file %1 is not Quorvane&apos;s %2 module.</source>
        <translation>الملف %1 ليس وحدة «%2» الخاصة بـ Quorvane.</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>results</source>
        <translation>النتائج</translation>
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
    <name>Services</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>the file cannot be kept in %1 (%2).</source>
        <translation>لا يمكن حفظ الملف في %1 (%2).</translation>
    </message>
    <message>
        <source>your own copy cannot be made in %1 (%2).</source>
        <translation>لا يمكن إنشاء نسختك الخاصة في %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StageWords</name>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(نسبي)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>(Degrees)</source>
        <translation>(درجات)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
</context>
<context>
    <name>StudentArrow</name>
    <message>
        <source>Your answer</source>
        <translation>إجابتك</translation>
    </message>
    <message>
        <source>A grey dashed arrow beside the red resultant: magnitude%1 at%2 degrees%3.</source>
        <translation>سهم رمادي متقطع بجانب المحصلة الحمراء: المقدار%1 بزاوية%2 درجة%3.</translation>
    </message>
    <message>
        <source>, longer than the stage can show</source>
        <translation>، أطول مما يتسع له الرسم</translation>
    </message>
    <message>
        <source>Your answer %1 %2</source>
        <translation>إجابتك %1 %2</translation>
    </message>
</context>
<context>
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
    </message>
</context>
<context>
    <name>ValueScale</name>
    <message>
        <source>Relative Value Scale</source>
        <translation>مقياس القيم النسبية</translation>
    </message>
</context>
<context>
    <name>VectorTable</name>
    <message>
        <source>Vector</source>
        <translation>المتجه</translation>
    </message>
    <message>
        <source>(Color)</source>
        <translation>(اللون)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
</context>
<context>
    <name>quorvane::AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;معلومات النظام...</translation>
    </message>
</context>
<context>
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>النص المكتوب للسرد</translation>
    </message>
</context>
<context>
    <name>quorvane::DefinitionsLesson</name>
    <message>
        <source>Definitions</source>
        <translation>تعريفات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Scalar:</source>
        <translation>كمية قياسية:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude.</source>
        <translation>مصطلح مرتبط بقياس المقدار.</translation>
    </message>
    <message>
        <source>Vector:</source>
        <translation>متجه:</translation>
    </message>
    <message>
        <source>A term associated with measurement of magnitude and directions.</source>
        <translation>مصطلح مرتبط بقياس المقدار والاتجاه.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>المال</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>أمثلة:</translation>
    </message>
    <message>
        <source>2 m</source>
        <translation>2 م</translation>
    </message>
    <message>
        <source>10 ft/sec</source>
        <translation>10 قدم/ث</translation>
    </message>
    <message>
        <source>$20</source>
        <translation>20 دولارًا</translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation>الإزاحة</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>السرعة المتجهة</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>القوة</translation>
    </message>
    <message>
        <source>2 ft East</source>
        <translation>2 قدم شرقًا</translation>
    </message>
    <message>
        <source>5 m/sec West</source>
        <translation>5 م/ث غربًا</translation>
    </message>
    <message>
        <source>5 nt down</source>
        <translation>5 نيوتن لأسفل</translation>
    </message>
</context>
<context>
    <name>quorvane::DirectionsScreen</name>
    <message>
        <source>1. Calculate or construct a graphic solution to the vector problem.</source>
        <translation>1. احسب حل مسألة المتجهات أو أنشئ لها حلًا بيانيًا.</translation>
    </message>
    <message>
        <source>2. Put the value of the resultant vector magnitude and the value of the resultant angle in the space provided to determine your ability to solve this problem.</source>
        <translation>2. اكتب مقدار المحصلة وقيمة زاويتها في المكان المخصص لتعرف مدى قدرتك على حل هذه المسألة.</translation>
    </message>
    <message>
        <source>3. The system will provide the correct answers and measure your degree of accuracy.</source>
        <translation>3. سيعرض النظام الإجابات الصحيحة ويقيس درجة دقتك.</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>التعليمات</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>متجهات بزاوية</translation>
    </message>
    <message>
        <source>General Vector Method</source>
        <translation>الطريقة العامة للمتجهات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
</context>
<context>
    <name>quorvane::GeneralMethodTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>اختبار ذاتي: متجهات بينها زاوية</translation>
    </message>
    <message>
        <source>General Vector Method Self Test</source>
        <translation>الطريقة العامة – اختبار ذاتي</translation>
    </message>
    <message>
        <source>You must first input your answers.</source>
        <translation>أدخل إجاباتك أولًا.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>الحل</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>quorvane::HelpScreen</name>
    <message>
        <source>2. Other software is available at:  </source>
        <translation>2. برامج أخرى على:  </translation>
    </message>
    <message>
        <source>3. This program was designed by %1</source>
        <translation>3. صمّم هذا البرنامج %1</translation>
    </message>
    <message>
        <source>4. Direct all questions to:</source>
        <translation>4. وجّه جميع أسئلتك إلى:</translation>
    </message>
</context>
<context>
    <name>quorvane::LabDirectionsScreen</name>
    <message>
        <source>1. Drag a pink head to turn and stretch a vector. Drag a shaft to move the vectors. Hold Shift for fine steps. Tab selects a vector; the arrow keys turn it and change its length.</source>
        <translation>1. اسحب رأسًا ورديًا لتدوير المتجه ومدّه. اسحب ساق المتجه لتحريك المتجهات. اضغط Shift باستمرار لخطوات دقيقة. يختار مفتاح Tab متجهًا، وتديره مفاتيح الأسهم وتغيّر طوله.</translation>
    </message>
    <message>
        <source>2. Head to tail draws the red resultant from the first tail to the last head. Parallelogram puts two tails together and closes the figure. Tails together shows no sum.</source>
        <translation>2. «الرأس إلى الذيل» يرسم المحصلة الحمراء من الذيل الأول إلى الرأس الأخير. «متوازي الأضلاع» يجمع ذيلين معًا ويغلق الشكل. «الذيول معًا» لا يعرض أي مجموع.</translation>
    </message>
    <message>
        <source>3. Type the selected vector&apos;s magnitude and direction, or its x and y, and press Enter. Tick Negative to subtract it.</source>
        <translation>3. اكتب مقدار المتجه المختار واتجاهه، أو قيمتي x وy له، ثم اضغط Enter. ضع علامة على «سالب» لطرحه.</translation>
    </message>
    <message>
        <source>4. Challenge: Green is fixed. Change the other vectors until the red resultant meets the grey target. Reset starts again.</source>
        <translation>4. التحدي: المتجه الأخضر ثابت. غيّر المتجهات الأخرى حتى تصل المحصلة الحمراء إلى الهدف الرمادي. «إعادة الضبط» تبدأ من جديد.</translation>
    </message>
    <message>
        <source>Vector Lab Directions</source>
        <translation>تعليمات مختبر المتجهات</translation>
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
    <name>quorvane::LinkLabel</name>
    <message>
        <source>Web address</source>
        <translation>عنوان الويب</translation>
    </message>
    <message>
        <source>Opens %1 in the web browser</source>
        <translation>يفتح %1 في متصفح الويب</translation>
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
    <name>quorvane::MultipleVectorsLesson</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>عدة متجهات بزوايا</translation>
    </message>
    <message>
        <source>Multiple Vectors</source>
        <translation>عدة متجهات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Record Data</source>
        <translation>تسجيل البيانات</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
    <message>
        <source>Final Trial 2</source>
        <translation>التجربة النهائية 2</translation>
    </message>
</context>
<context>
    <name>quorvane::MultipleVectorsTest</name>
    <message>
        <source>Multiple Vectors At An Angle</source>
        <translation>اختبار ذاتي: عدة متجهات بينها زوايا</translation>
    </message>
    <message>
        <source>Multiple Vector - Self Test</source>
        <translation>عدة متجهات – اختبار ذاتي</translation>
    </message>
    <message>
        <source>You must first input your answer.</source>
        <translation>أدخل إجابتك أولًا.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>تجربة</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>الحل</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>quorvane::NumberLineLesson</name>
    <message>
        <source>The Number Line</source>
        <translation>خط الأعداد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Random Signed Numbers</source>
        <translation>أعداد عشوائية بإشاراتها</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionLesson</name>
    <message>
        <source>Vectors in Opposite Direction</source>
        <translation>متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions </source>
        <translation>متجهات في اتجاه معاكس</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
<context>
    <name>quorvane::OppositeDirectionTest</name>
    <message>
        <source>Testing Vectors In Opposite Directions</source>
        <translation>اختبار ذاتي: متجهات في اتجاهين متعاكسين</translation>
    </message>
    <message>
        <source>Vectors In The Opposite Directions Self Test</source>
        <translation>متجهات في اتجاهين متعاكسين – اختبار ذاتي</translation>
    </message>
    <message>
        <source>You must input your answer first.</source>
        <translation>أدخل إجابتك أولًا.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramLesson</name>
    <message>
        <source>Vectors at An Angle</source>
        <translation>متجهات بزاوية</translation>
    </message>
    <message>
        <source>Parallelogram Method</source>
        <translation>طريقة متوازي الأضلاع</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>حل سريع</translation>
    </message>
</context>
<context>
    <name>quorvane::ParallelogramTest</name>
    <message>
        <source>Testing Vectors at An Angle</source>
        <translation>اختبار ذاتي: متجهات بينها زاوية</translation>
    </message>
    <message>
        <source>Parallelogram Method Self Test</source>
        <translation>طريقة متوازي الأضلاع – اختبار ذاتي</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>أدخل إجاباتك أولًا</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>الحل</translation>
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
    <name>quorvane::SameDirectionLesson</name>
    <message>
        <source>Vectors In The Same Direction</source>
        <translation>متجهات في الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
<context>
    <name>quorvane::SameDirectionTest</name>
    <message>
        <source>Testing Vectors in Same Direction</source>
        <translation>اختبار ذاتي: متجهات في الاتجاه نفسه</translation>
    </message>
    <message>
        <source>Vectors In The Same Direction - Self Test</source>
        <translation>متجهات في الاتجاه نفسه – اختبار ذاتي</translation>
    </message>
    <message>
        <source>You must first input your answers</source>
        <translation>أدخل إجاباتك أولًا</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>(Relative)</source>
        <translation>(نسبي)</translation>
    </message>
</context>
<context>
    <name>quorvane::SelfTestWindow</name>
    <message>
        <source>New Problem</source>
        <translation>مسألة جديدة</translation>
    </message>
    <message>
        <source>Check Answer</source>
        <translation>تحقق من الإجابة</translation>
    </message>
</context>
<context>
    <name>quorvane::StageTextBox</name>
    <message>
        <source>Takes up to %1 characters</source>
        <translation>يقبل حتى %1 من الأحرف</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>التعليمات</translation>
    </message>
</context>
<context>
    <name>quorvane::StartUp</name>
    <message>
        <source>

The acceptance could not be saved; the terms will be shown again next time.</source>
        <translation>

تعذّر حفظ الموافقة؛ ستُعرض الشروط مرة أخرى في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>quorvane::TermsWindow</name>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>You must read the License Agreement in order to continue.</source>
        <translation>يجب أن تقرأ اتفاقية الترخيص لكي تتابع.</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>I accept terms of the  License.</source>
        <translation>أوافق على الترخيص.</translation>
    </message>
    <message>
        <source>I do not accept terms of the  License.</source>
        <translation>لا أوافق على الترخيص.</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>التالي &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
<context>
    <name>quorvane::VectorPositionsLesson</name>
    <message>
        <source>Vector Properties</source>
        <translation>خصائص المتجهات</translation>
    </message>
    <message>
        <source>Vector Positions and Movements</source>
        <translation>مواضع المتجهات وحركاتها</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>بلا صوت</translation>
    </message>
</context>
<context>
    <name>quorvane::WelcomeScreen</name>
    <message>
        <source>Logo: two vectors added head to tail</source>
        <translation>الشعار: متجهان مجموعان من الرأس إلى الذيل</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>%1 Software</source>
        <translation>%1 Software</translation>
    </message>
</context>
</TS>
