<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
    <name>quorvane::CaptionBar</name>
    <message>
        <source>Narration caption</source>
        <translation>النص المكتوب للسرد</translation>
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>تعذّر حفظ اللغة؛ ستبقى سارية حتى يُغلق البرنامج.</translation>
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
    <name>quorvane::StageWindow</name>
    <message>
        <source>Directions</source>
        <translation>التعليمات</translation>
    </message>
</context>
</TS>
