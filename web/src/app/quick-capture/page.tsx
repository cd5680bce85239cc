export default function QuickCapturePage() {
  return <h1 className="px-8 text-xl font-medium">Quick capture</h1>;
}
