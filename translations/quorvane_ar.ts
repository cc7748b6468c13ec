<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
    <name>quorvane::MainWindow</name>
    <message>
        <source>The language could not be saved; it holds until the program ends.</source>
        <translation>تعذّر حفظ اللغة؛ ستبقى سارية حتى يُغلق البرنامج.</translation>
    </message>
</context>
</TS>
