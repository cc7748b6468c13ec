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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>تعذّر حفظ اللغة؛ ستبقى سارية حتى يُغلق البرنامج.</translation>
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
</TS>
