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
    <name>SystemInformation</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>معلومات النظام غير متاحة في الوقت الحالي</translation>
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
